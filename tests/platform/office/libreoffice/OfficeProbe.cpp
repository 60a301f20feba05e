// Waits until an office answers on a UNO pipe. Usage: velmora-test-office-probe PIPE SECONDS
// Exit status 0 when the office's desktop answered in time, 1 otherwise.
//
// Each look runs in a child process of its own: an office started with a new
// profile ends and starts itself again once, and a bridge that office drops
// in the middle of its first call can take the UNO runtime of the caller
// down with it (a crash, not an exception). In a child that is one look that
// failed; the probe goes on looking until the deadline.
#include "TestOffice.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// A look that hangs is given up this long after the probe's deadline.
constexpr auto kLookGrace = std::chrono::seconds(10);

bool AnswersInAChild(const std::string& pipe, Clock::time_point deadline)
{
    const pid_t child = fork();
    if (child == 0)
        _exit(velmora::testing::TestOffice::Answers(pipe) ? 0 : 1);
    if (child < 0)
        return false;
    for (;;) {
        int status = 0;
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (ended < 0 || Clock::now() > deadline + kLookGrace) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: velmora-test-office-probe PIPE SECONDS\n";
        return 2;
    }
    const std::string pipe = argv[1];
    const auto deadline = Clock::now() + std::chrono::seconds(std::atoi(argv[2]));
    do {
        if (AnswersInAChild(pipe, deadline))
            return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    } while (Clock::now() < deadline);
    return 1;
}
