// A full disk, for real: a small tmpfs mounted in a private mount namespace of
// a child process. Needs root (and a kernel that lets it make the namespace);
// elsewhere the test is skipped with the reason.
#include "ChildProcess.h"
#include "FileChecks.h"
#include "settings/SettingsFile.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempDirectory.h"
#include "texts/SettingsTexts.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace velmora::testing {
namespace {

// Checks that a save which finds no room keeps the old rate and warns, once with data blocks used
// up and once with inodes used up. The body runs in the forked child: InPrivateTmpfs prepares the
// mount and SaveOnFullDisk saves, has Fill take all the room, saves again, then frees the room and
// saves a last time. The steps report through strings: empty means all held, a text from Skip
// means the test cannot run here, and other text is the failure. The parent turns the resulting
// outcome into a pass, a skip or a failure.
enum class Exhausted { Blocks, Inodes };

std::string Skip(const std::string& reason)
{
    return kSkipMarker + reason;
}

std::string SystemError(const char* call)
{
    return std::string(call) + ": " + std::strerror(errno);
}

// Fills the file system until it refuses; returns what went wrong otherwise.
std::string Fill(Exhausted what)
{
    if (what == Exhausted::Blocks) {
        const int fd = open("filler", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0)
            return SystemError("open filler");
        const std::string block(4096, 'x');
        // The bound is a stop for a file system without the expected limit: 64k holds sixteen such
        // blocks, far fewer than 1 << 16. A write that finds only part of the room returns a short
        // count, so the loop runs on until one fails outright.
        for (int i = 0; i < 1 << 16; ++i) {
            if (write(fd, block.data(), block.size()) < 0) {
                const int error = errno;
                close(fd);
                return error == ENOSPC ? "" : SystemError("write filler");
            }
        }
        close(fd);
        return "the file system did not fill up";
    }
    // Empty files use up inodes without needing data blocks, so it is the inode limit that stops
    // this loop.
    for (int i = 0; i < 1 << 16; ++i) {
        const int fd = open(("filler-" + std::to_string(i)).c_str(), O_WRONLY | O_CREAT, 0644);
        if (fd < 0)
            return errno == ENOSPC ? "" : SystemError("open filler");
        close(fd);
    }
    return "the file system did not run out of inodes";
}

void RemoveFillers()
{
    unlink("filler");
    // Fill numbers its files from 0 without gaps, so the first failed unlink marks the end. After
    // a fill with blocks, that is already filler-0.
    for (int i = 0; i < 1 << 16 && unlink(("filler-" + std::to_string(i)).c_str()) == 0; ++i) {}
}

std::string SaveOnFullDisk(Exhausted what)
{
    ScriptedDialogs dialogs;
    SaveSettings(18.5f, dialogs);
    if (!dialogs.messages.empty() || FileContent(kSettingsFileName) != "18.5")
        return "the old rate could not be saved on the empty tmpfs";
    if (std::string error = Fill(what); !error.empty())
        return error;

    SaveSettings(20.25f, dialogs);
    if (FileContent(kSettingsFileName) != "18.5")
        return "on the full disk the file holds \"" + FileContent(kSettingsFileName) + "\"";
    // The same dialogs serve all three saves, so the count is a running total: 1 here, and still 1
    // after the last save if that one gave no warning.
    if (dialogs.messages.size() != 1 || dialogs.messages[0].text != kCannotCreateForSaveMessage)
        return "on the full disk the user was not warned once";
    RemoveFillers();
    if (CountStrayFiles(".") != 0)
        return "a temporary file was left on the full disk";

    SaveSettings(20.25f, dialogs);
    if (FileContent(kSettingsFileName) != "20.25" || dialogs.messages.size() != 1)
        return "with room again the new rate was not saved";
    return "";
}

std::string InPrivateTmpfs(Exhausted what)
{
    if (geteuid() != 0)
        return Skip("not running as root, so no tmpfs can be mounted");
    if (unshare(CLONE_NEWNS) != 0)
        return Skip(SystemError("unshare(CLONE_NEWNS)"));
    // In a new namespace the mounts may still be shared with the parent's, and the tmpfs would
    // then show up outside the child. This has to come before the mount.
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return Skip(SystemError("making the mounts private"));
    TempDirectory mountPoint;
    // One page for the old file, one for the directory's own needs; inodes
    // for the root, the old file and a few fillers.
    if (mount("tmpfs", ".", "tmpfs", 0, "size=64k,nr_inodes=16") != 0)
        return Skip(SystemError("mount tmpfs"));
    // Mounting over the current directory does not move the process into the new mount; entering
    // by path again does.
    if (chdir(mountPoint.Path().c_str()) != 0)
        return SystemError("chdir into the tmpfs");
    const std::string result = SaveOnFullDisk(what);
    // The process leaves the tmpfs and detaches it before mountPoint goes out of scope, since a
    // directory in use as a mount point cannot be removed.
    chdir("/");
    umount2(mountPoint.Path().c_str(), MNT_DETACH);
    return result;
}

class FullDisk : public ::testing::TestWithParam<Exhausted> {};

TEST_P(FullDisk, KeepsTheOldRateAndWarns)
{
    const ChildOutcome outcome = RunInChild([&] { return InPrivateTmpfs(GetParam()); }, 60);
    // The skip is raised here because a GTEST_SKIP in the child would not reach the parent's test
    // result.
    if (outcome.kind == ChildOutcome::Kind::Skipped)
        GTEST_SKIP() << "no full disk to test with: " << outcome.message;
    EXPECT_EQ(outcome.kind, ChildOutcome::Kind::Passed) << outcome.message;
}

INSTANTIATE_TEST_SUITE_P(Tmpfs, FullDisk, ::testing::Values(Exhausted::Blocks, Exhausted::Inodes),
                         [](const ::testing::TestParamInfo<Exhausted>& info) {
                             return info.param == Exhausted::Blocks ? "NoFreeBlocks" : "NoFreeInodes";
                         });

}  // namespace
}  // namespace velmora::testing
