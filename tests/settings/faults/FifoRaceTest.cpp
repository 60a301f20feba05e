// "Saved.dat" swapped between a regular file and a FIFO while the window
// reads it at start, as anyone who may write to the working directory could
// do: no read may wait for a writer of the FIFO.
#include "ChildProcess.h"
#include "FileChecks.h"
#include "settings/SettingsFile.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora::testing {
namespace {

constexpr int kLoads = 2000;
constexpr unsigned kLoaderTimeoutSeconds = 60;

// Puts a FIFO and a file holding "20" in turn in the place of "Saved.dat",
// until killed; says on ready when the first round is done.
[[noreturn]] void SwapForever(int ready)
{
    alarm(2 * kLoaderTimeoutSeconds);
    for (bool first = true;; first = false) {
        if (mkfifo("swap.fifo", 0600) == 0)
            std::rename("swap.fifo", kSettingsFileName);
        const int fd = open("swap.file", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            if (write(fd, "20", 2) != 2)
                _exit(3);
            close(fd);
            std::rename("swap.file", kSettingsFileName);
        }
        if (first && write(ready, "1", 1) != 1)
            _exit(4);
    }
}

TEST(FifoRace, LoadingNeverWaitsOnAFifoSwappedInAsTheSettingsFile)
{
    TempDirectory directory;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t swapper = fork();
    ASSERT_GE(swapper, 0);
    if (swapper == 0)
        SwapForever(ready[1]);
    close(ready[1]);
    char started = 0;
    const bool swapping = read(ready[0], &started, 1) == 1;
    close(ready[0]);
    const ChildOutcome outcome = RunInChild(
        [] {
            for (int i = 0; i < kLoads; ++i) {
                ScriptedDialogs dialogs;
                float rate = 18.0f;
                LoadSettings(rate, dialogs);
                if (rate != 18.0f && rate != 20.0f)
                    return "load " + std::to_string(i) + " gave " + std::to_string(rate);
                if (!dialogs.messages.empty())
                    return "load " + std::to_string(i) + " warned: " + dialogs.messages.front().text;
            }
            return std::string();
        },
        kLoaderTimeoutSeconds);
    kill(swapper, SIGKILL);
    waitpid(swapper, nullptr, 0);
    ASSERT_TRUE(swapping) << "the swapper did not start";
    EXPECT_EQ(outcome.kind, ChildOutcome::Kind::Passed) << outcome.message;
}

}  // namespace
}  // namespace velmora::testing
