// A process killed with SIGKILL at a random moment while it saves the rate,
// many times over: "Saved.dat" then holds the old or the new rate, whole.
#include "FileChecks.h"
#include "settings/SettingsFile.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <poll.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace velmora::testing {
namespace {

using Clock = std::chrono::steady_clock;

// Forks writers that save two rates in turn, kills them after a random delay and looks at what is
// left in the directory. SaveForever is the child's whole life: it saves once, reports through a
// pipe and goes on until SIGKILL. TimeOfOneSave measures the machine first, so that the delays fit
// the length of a save. One test kills a single writer at a time and checks the stored rate; the
// other kills several at once and checks that the next save clears their leftovers.
constexpr int kKills = 300;
// Used for the child's alarm and, times 1000, as the poll limit of 30000 ms.
constexpr unsigned kChildTimeoutSeconds = 30;
// Caps the delay on slow disks: with 10 ms per save, four saves would be 40 ms, and the cap makes
// that 20 ms.
constexpr auto kLongestDelay = std::chrono::milliseconds(20);

// Saves the two rates in turn until killed, saying on ready when the first
// save is done; a warning ends it early.
[[noreturn]] void SaveForever(int ready)
{
    // Ends the child by SIGALRM should the parent go away without killing it.
    alarm(kChildTimeoutSeconds);
    ScriptedDialogs dialogs;
    SaveSettings(20.25f, dialogs);
    const char started = 1;
    if (write(ready, &started, 1) != 1)
        _exit(4);
    for (;;) {
        SaveSettings(20.25f, dialogs);
        SaveSettings(18.0f, dialogs);
        if (!dialogs.messages.empty())
            _exit(3);
    }
}

// Averages twenty saves that alternate between the rates, as SaveForever does, so that a single
// slow one counts for little.
Clock::duration TimeOfOneSave()
{
    ScriptedDialogs dialogs;
    constexpr int kSaves = 20;
    const auto start = Clock::now();
    for (int i = 0; i < kSaves; ++i)
        SaveSettings(i % 2 == 0 ? 20.25f : 18.0f, dialogs);
    return (Clock::now() - start) / kSaves;
}

// Removes whatever is not the settings file from the current directory, so it may run only inside
// the test's own temporary directory.
int RemoveTemporaryFiles()
{
    int removed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        if (entry.path().filename() != kSettingsFileName) {
            std::filesystem::remove(entry.path());
            ++removed;
        }
    }
    return removed;
}

TEST(KilledWriter, LeavesTheOldOrTheNewRateWhole)
{
    TempDirectory directory;
    const Clock::duration perSave = TimeOfOneSave();
    ScriptedDialogs dialogs;
    SaveSettings(18.0f, dialogs);
    ASSERT_TRUE(dialogs.messages.empty());

    // Once the writer has saved, the kill lands anywhere in its next few
    // saves: in a write, an fsync, between the rename and the directory's sync.
    std::mt19937 random(8);
    const auto longest = std::min<Clock::duration>(perSave * 4, kLongestDelay);
    std::uniform_int_distribution<long long> delay(
        0, std::chrono::duration_cast<std::chrono::microseconds>(longest).count());
    int strayFiles = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            SaveForever(ready[1]);
        // Without this the parent would itself hold the pipe open, and a child that died early
        // would not be noticed as a hang-up.
        close(ready[1]);
        pollfd started{ready[0], POLLIN, 0};
        // poll returns 1 for a hang-up as well as for the byte. A child that ended before
        // reporting is caught by the status check below.
        const bool saving = poll(&started, 1, kChildTimeoutSeconds * 1000) == 1;
        close(ready[0]);
        if (!saving)
            ::kill(child, SIGKILL);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        // The child is reaped before the checks on it, so that a failed one does not leave it
        // running.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(saving) << "the writer did not start";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer ended by itself (status " << status << ") before kill " << kill;

        const std::string content = FileContent(kSettingsFileName);
        ASSERT_TRUE(content == "18" || content == "20.25") << "after kill " << kill << ": \"" << content << "\"";
        // Starts at a rate that is neither of the two, so a load that changes nothing fails the
        // check.
        float rate = 0.0f;
        LoadSettings(rate, dialogs);
        EXPECT_TRUE(rate == 18.0f || rate == 20.25f) << rate;
        // A killed writer cannot clean up, so leftovers are no failure here. They are counted for
        // the report and removed, so that the next round starts with the settings file alone.
        strayFiles += RemoveTemporaryFiles();
    }
    EXPECT_TRUE(dialogs.messages.empty());
    RecordProperty("temporary_files_left_by_killed_writers", strayFiles);
}

// What killed writers leave behind goes with the next save of a live one.
TEST(KilledWriter, LeavesNothingBehindOnceTheNextSaveIsDone)
{
    TempDirectory directory;
    const Clock::duration perSave = TimeOfOneSave();
    ScriptedDialogs dialogs;
    std::mt19937 random(13);
    const auto longest = std::min<Clock::duration>(perSave * 4, kLongestDelay);
    std::uniform_int_distribution<long long> delay(
        0, std::chrono::duration_cast<std::chrono::microseconds>(longest).count());
    constexpr int kWriters = 5;
    for (int round = 0; round < 20; ++round) {
        pid_t writers[kWriters];
        for (pid_t& writer : writers) {
            int ready[2];
            ASSERT_EQ(pipe(ready), 0);
            writer = fork();
            ASSERT_GE(writer, 0);
            if (writer == 0)
                SaveForever(ready[1]);
            close(ready[1]);
            pollfd started{ready[0], POLLIN, 0};
            poll(&started, 1, kChildTimeoutSeconds * 1000);
            close(ready[0]);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        // All are signalled before any is waited for, so that they stop close together, possibly
        // in the middle of saves to the same file.
        for (pid_t writer : writers)
            ::kill(writer, SIGKILL);
        for (pid_t writer : writers)
            ASSERT_EQ(waitpid(writer, nullptr, 0), writer);
        // By now the writers are dead and reaped, so temporary files still present belong to no
        // living process, and this one save has to remove them.
        SaveSettings(18.0f, dialogs);
        ASSERT_EQ(CountStrayFiles(directory.Path()), 0) << "round " << round;
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace velmora::testing
