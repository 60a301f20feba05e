/*
 * Starts an Xvfb process, learns its display number through a pipe and opens a connection to it.
 * The constructor reports failure by leaving the connection null, and Stop, which the destructor
 * also calls, closes the connection and reaps the process.
 */
#include "PrivateXServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

extern char** environ;

namespace velmora::testing {
namespace {

constexpr int kStartMs = 20000;

pid_t SpawnXvfb(int displayWriteEnd)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The pipe ends are close-on-exec; the copy made as descriptor 3 is not, so it survives into
    // Xvfb, which is told to write there. The close from 4 upwards must follow this step, or it
    // could close the pipe first.
    posix_spawn_file_actions_adddup2(&actions, displayWriteEnd, 3);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, 4);
    // Without -noreset the server would reset when its last client leaves.
    const char* arguments[] = {"Xvfb", "-displayfd", "3", "-nolisten", "tcp", "-noreset", nullptr};
    pid_t pid = -1;
    if (posix_spawnp(&pid, "Xvfb", &actions, nullptr, const_cast<char**>(arguments), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// The display number Xvfb writes once it listens, as "N\n".
std::string ReadDisplayNumber(int readEnd)
{
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartMs);
    // Reads byte by byte up to the newline: "12\n" gives "12", and the display becomes ":12". A
    // timeout, an error or the end of the pipe gives an empty string.
    while (!number.ends_with('\n')) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                                std::chrono::steady_clock::now());
        pollfd ready{readEnd, POLLIN, 0};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) != 1)
            return "";
        char c = 0;
        if (read(readEnd, &c, 1) != 1)
            return "";
        number += c;
    }
    number.pop_back();
    return number;
}

}  // namespace

PrivateXServer::PrivateXServer()
{
    int displayPipe[2];
    if (pipe2(displayPipe, O_CLOEXEC) != 0)
        return;
    m_pid = SpawnXvfb(displayPipe[1]);
    // The parent's write end must be closed before reading, otherwise an Xvfb that dies early
    // would not end the pipe and the read would wait out kStartMs.
    close(displayPipe[1]);
    const std::string number = m_pid > 0 ? ReadDisplayNumber(displayPipe[0]) : "";
    close(displayPipe[0]);
    if (number.empty())
        return;
    const std::string display = ":" + number;
    // Processes started from here on inherit this DISPLAY.
    setenv("DISPLAY", display.c_str(), 1);
    m_display = XOpenDisplay(display.c_str());
}

PrivateXServer::~PrivateXServer()
{
    Stop();
}

void PrivateXServer::Stop()
{
    // Closed while the server still runs, since Xlib ends the whole program when it finds its
    // connection broken. Both members are reset, so a second Stop does nothing.
    if (m_display)
        XCloseDisplay(m_display);
    m_display = nullptr;
    if (m_pid <= 0)
        return;
    kill(m_pid, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // waitpid returns 0 while the server runs. The pid ends the loop, and so does -1, as when
    // another wait in the test program has already reaped it. After ten seconds SIGKILL is sent
    // and the wait blocks.
    while (waitpid(m_pid, nullptr, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    m_pid = -1;
}

}  // namespace velmora::testing
