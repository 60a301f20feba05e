#include "TerminationSignalPipe.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace velmora {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

volatile std::sig_atomic_t g_writeEnd = -1;

void WriteSignalNumber(int signalNumber)
{
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // A full pipe already holds a request; losing this one changes nothing.
    [[maybe_unused]] const ssize_t written = write(g_writeEnd, &byte, 1);
    errno = savedErrno;
}

// A hang-up or an interrupt that was ignored when the program started
// (nohup, a background job of a shell) stays ignored, as the one who
// started the program asked.
bool IgnoredAtStart(int signalNumber)
{
    struct sigaction current = {};
    sigaction(signalNumber, nullptr, &current);
    return signalNumber != SIGTERM && current.sa_handler == SIG_IGN;
}

void SetHandler(int signalNumber, void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signalNumber, &action, nullptr);
}

}  // namespace

TerminationSignalPipe::TerminationSignalPipe()
{
    if (pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("Не удалось создать канал для сигналов завершения");
    g_writeEnd = m_pipe[1];
    for (int signalNumber : kSignals) {
        if (!IgnoredAtStart(signalNumber)) {
            SetHandler(signalNumber, WriteSignalNumber);
            m_handled.push_back(signalNumber);
        }
    }
}

TerminationSignalPipe::~TerminationSignalPipe()
{
    for (int signalNumber : m_handled)
        SetHandler(signalNumber, SIG_DFL);
    g_writeEnd = -1;
    close(m_pipe[0]);
    close(m_pipe[1]);
}

int TerminationSignalPipe::TakeLastSignal()
{
    unsigned char byte = 0;
    int last = 0;
    while (read(m_pipe[0], &byte, 1) == 1)
        last = byte;
    return last;
}

}  // namespace velmora
