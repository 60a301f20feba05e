/*
 * Exercises LoadSettings and SaveSettings on real files inside a temporary working directory,
 * where the relative name kSettingsFileName resolves. Scripted dialogs record the warnings, and
 * subclasses of FileOps replace single operations, passing the rest to the real file system. Each
 * test prepares the directory, calls load or save, and then looks at the rate, the messages, the
 * file's content or the names left in the directory. The last part repeats a save with one system
 * call failing at a time, with and without an older file.
 */
#include "settings/SettingsFile.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempDirectory.h"
#include "texts/SettingsTexts.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::ScriptedDialogs;
using testing::TempDirectory;

// A file that cannot be opened gives an empty string, the same as an empty file, so tests that
// care about absence ask fs::exists. Binary mode keeps line ends as they are on disk.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
// before the caller goes on. Old content is truncated.
void WriteFile(const fs::path& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary) << content;
}

// Every entry of the directory but "Saved.dat": a temporary file left behind.
std::vector<std::string> Leftovers(const fs::path& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename() != kSettingsFileName)
            names.push_back(entry.path().filename().string());
    return names;
}

// Compared as a whole with the recorded messages: a one-element vector of these demands exactly
// one warning with this text, caption and icon.
const ScriptedDialogs::Message kLoadWarning{kCannotOpenForLoadMessage, "Внимание!", MessageIcon::Warning};
const ScriptedDialogs::Message kSaveWarning{kCannotCreateForSaveMessage, "Внимание!", MessageIcon::Warning};

// Fails the chosen call with the chosen errno; a write can first put part of
// the data through, as a disk that fills up does.
class FailingFileOps : public FileOps {
public:
    // PartialWrite lets one byte through and fails after that; the other values fail their call
    // each time it is made.
    enum class Call { None, Open, Read, Write, PartialWrite, Fchmod, Fsync, Close, Rename };

    FailingFileOps(Call call, int error) : m_call(call), m_error(error) {}

    int Open(const char* path, int flags, mode_t mode) override
    {
        return m_call == Call::Open ? Fail() : FileOps::Open(path, flags, mode);
    }
    ssize_t Read(int fd, void* buffer, size_t size) override
    {
        return m_call == Call::Read ? Fail() : FileOps::Read(fd, buffer, size);
    }
    ssize_t Write(int fd, const void* buffer, size_t size) override
    {
        // The size check makes sure that the single byte is a short write and not a complete one.
        // For "12.5" passed in one call, the first write stores "1" and returns 1, and the next
        // write fails with the chosen errno.
        if (m_call == Call::PartialWrite && !m_partDone && size > 1) {
            m_partDone = true;
            return FileOps::Write(fd, buffer, 1);
        }
        return m_call == Call::Write || m_call == Call::PartialWrite ? Fail() : FileOps::Write(fd, buffer, size);
    }
    int Fchmod(int fd, mode_t mode) override { return m_call == Call::Fchmod ? Fail() : FileOps::Fchmod(fd, mode); }
    int Fsync(int fd) override { return m_call == Call::Fsync ? Fail() : FileOps::Fsync(fd); }
    int Close(int fd) override
    {
        if (m_call == Call::Close) {
            // The descriptor is really closed before the error is reported, or each such test
            // would leak one. Fail() comes second so that errno holds the chosen value and not one
            // left by the real close.
            FileOps::Close(fd);
            return Fail();
        }
        return FileOps::Close(fd);
    }
    int Rename(const char* from, const char* to) override
    {
        return m_call == Call::Rename ? Fail() : FileOps::Rename(from, to);
    }

private:
    // Follows the convention of the system calls: errno is set and -1 returned.
    int Fail()
    {
        errno = m_error;
        return -1;
    }

    Call m_call;
    int m_error;
    bool m_partDone = false;
};

// GoogleTest builds a new fixture object for each test, so no test sees the files or messages of
// another.
class SettingsFileTest : public ::testing::Test {
protected:
    TempDirectory m_dir;
    ScriptedDialogs m_dialogs;
};

// With no file the load leaves the caller's value alone and shows nothing, which is how the
// default survives a first run.
TEST_F(SettingsFileTest, FirstRunKeepsTheDefaultAndCloseCreatesTheFile)
{
    float rate = 18.0f;
    LoadSettings(rate, m_dialogs);
    EXPECT_EQ(rate, 18.0f);
    SaveSettings(rate, m_dialogs);
    EXPECT_TRUE(m_dialogs.messages.empty());
    EXPECT_EQ(ReadFile(kSettingsFileName), "18");
    EXPECT_TRUE(Leftovers(m_dir.Path()).empty());
}

// The file holds "12.3457", so the rate that comes back is the rounded one and not 12.345678.
TEST_F(SettingsFileTest, RateSurvivesToTheNextRunWithSixDigits)
{
    SaveSettings(12.345678f, m_dialogs);
    float rate = 18.0f;
    LoadSettings(rate, m_dialogs);
    EXPECT_EQ(rate, 12.3457f);
    EXPECT_TRUE(m_dialogs.messages.empty());
}

TEST_F(SettingsFileTest, ReplacesAnExistingFileAndKeepsItsPermissions)
{
    // The old text is longer than the new, so writing over it without truncation would leave a
    // visible tail after "20".
    WriteFile(kSettingsFileName, "10 and a long tail of old text");
    fs::permissions(kSettingsFileName, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const fs::perms before = fs::status(kSettingsFileName).permissions();  // Windows knows only "read-only" or not
    SaveSettings(20.0f, m_dialogs);
    EXPECT_EQ(ReadFile(kSettingsFileName), "20");
    EXPECT_EQ(fs::status(kSettingsFileName).permissions(), before);
    EXPECT_TRUE(Leftovers(m_dir.Path()).empty());
}

// On POSIX a rename needs write permission on the directory, not on the file it replaces, so the
// rename alone would not protect a read-only file. The save has to refuse by itself, and this test
// holds it to that.
TEST_F(SettingsFileTest, ReadOnlyFileLoadsButIsNotReplaced)
{
    WriteFile(kSettingsFileName, "20");
    fs::permissions(kSettingsFileName, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    float rate = 18.0f;
    LoadSettings(rate, m_dialogs);
    EXPECT_EQ(rate, 20.0f);
    SaveSettings(5.0f, m_dialogs);
    EXPECT_EQ(m_dialogs.messages, std::vector{kSaveWarning});
    EXPECT_EQ(ReadFile(kSettingsFileName), "20");
    EXPECT_TRUE(Leftovers(m_dir.Path()).empty());
}

// Loading is silent here, as with a missing file, while saving warns. The directory must stay in
// place and empty.
TEST_F(SettingsFileTest, DirectoryOfThatNameCountsAsNoFileAndCannotBeWritten)
{
    fs::create_directory(kSettingsFileName);
    float rate = 18.0f;
    LoadSettings(rate, m_dialogs);
    EXPECT_EQ(rate, 18.0f);
    EXPECT_TRUE(m_dialogs.messages.empty());
    SaveSettings(rate, m_dialogs);
    EXPECT_EQ(m_dialogs.messages, std::vector{kSaveWarning});
    EXPECT_TRUE(fs::is_directory(kSettingsFileName));
    EXPECT_TRUE(fs::is_empty(kSettingsFileName));
}

// Text that does not start with a number sets the rate to 0 instead of keeping 18, and it counts
// as a successful load. Loading leaves the file's text as it was.
TEST_F(SettingsFileTest, FileThatBeginsWithAWordGivesZeroSilently)
{
    WriteFile(kSettingsFileName, "eighteen");
    float rate = 18.0f;
    LoadSettings(rate, m_dialogs);
    EXPECT_EQ(rate, 0.0f);
    EXPECT_TRUE(m_dialogs.messages.empty());
    EXPECT_EQ(ReadFile(kSettingsFileName), "eighteen");
}

// The file exists and holds 20, so the 18 left in the rate shows that a failed open changes
// nothing. Unlike a missing file, this case warns.
TEST_F(SettingsFileTest, FileThatCannotBeOpenedWarnsAndKeepsTheRate)
{
    WriteFile(kSettingsFileName, "20");
    FailingFileOps files(FailingFileOps::Call::Open, EACCES);
    float rate = 18.0f;
    LoadSettings(rate, m_dialogs, files);
    EXPECT_EQ(rate, 18.0f);
    EXPECT_EQ(m_dialogs.messages, std::vector{kLoadWarning});
}

// Here the open succeeds and the first read fails: the rate is kept as after a failed open, but no
// warning appears.
TEST_F(SettingsFileTest, ReadErrorIsNotReported)
{
    WriteFile(kSettingsFileName, "20");
    FailingFileOps files(FailingFileOps::Call::Read, EIO);
    float rate = 18.0f;
    LoadSettings(rate, m_dialogs, files);
    EXPECT_EQ(rate, 18.0f);
    EXPECT_TRUE(m_dialogs.messages.empty());
}

// The name is resolved against the directory that is current at each call, so the load misses the
// outer file and the save creates a second one.
TEST_F(SettingsFileTest, OtherWorkingDirectoryIsNotSeen)
{
    WriteFile(kSettingsFileName, "20");
    fs::create_directory("elsewhere");
    fs::current_path("elsewhere");
    float rate = 18.0f;
    LoadSettings(rate, m_dialogs);
    SaveSettings(7.0f, m_dialogs);
    // Going back first lets the relative name below mean the outer file again.
    fs::current_path(m_dir.Path());
    EXPECT_EQ(rate, 18.0f);
    EXPECT_EQ(ReadFile(kSettingsFileName), "20");
    EXPECT_EQ(ReadFile(m_dir.Path() / "elsewhere" / kSettingsFileName), "7");
}

// The real file system, with a chosen set of processes that run.
class ProcessesRunning : public FileOps {
public:
    explicit ProcessesRunning(std::vector<long> pids) : m_pids(std::move(pids)) {}
    bool ProcessRuns(long pid) override { return std::find(m_pids.begin(), m_pids.end(), pid) != m_pids.end(); }

private:
    std::vector<long> m_pids;
};

// Of the names that a save writes its temporary files under, those of
// writers that no longer run go; any other name, and a directory, stay.
TEST_F(SettingsFileTest, SaveRemovesTheTemporaryFilesOfWritersThatNoLongerRun)
{
    // The names have the form Saved.dat.<process>.<number>.tmp, and neither 4243 nor 99999 is in
    // the list of running processes given below.
    const std::vector<std::string> stale = {"Saved.dat.4243.0.tmp", "Saved.dat.4243.17.tmp", "Saved.dat.99999.3.tmp"};
    // Each name misses on one point: 4242 still runs, a number is absent, has a leading zero or a
    // minus sign, text follows the ending, the base name differs, or the process number does not
    // fit in 32 bits.
    const std::vector<std::string> kept = {
        "Saved.dat.4242.0.tmp",     "Saved.dat.4243.tmp",    "Saved.dat.04243.0.tmp",
        "Saved.dat.4243.0.tmp~",    "Saved.dat.4243.00.tmp", "Saved.dat.-4243.0.tmp",
        "Saved.dat.4243.0.tmp.tmp", "Other.dat.4243.0.tmp",  "Saved.dat.99999999999.0.tmp"};
    for (const std::string& name : stale)
        WriteFile(name, "20");
    for (const std::string& name : kept)
        WriteFile(name, "20");
    // By its name this entry is stale too, since 4244 does not run; being a directory is what
    // keeps it.
    fs::create_directory("Saved.dat.4244.0.tmp");
    ProcessesRunning files({4242});
    SaveSettings(12.5f, m_dialogs, files);
    EXPECT_TRUE(m_dialogs.messages.empty());
    EXPECT_EQ(ReadFile(kSettingsFileName), "12.5");
    std::vector<std::string> left = Leftovers(m_dir.Path());
    // The order in which a directory is listed is unspecified, so both lists are sorted before
    // they are compared.
    std::sort(left.begin(), left.end());
    std::vector<std::string> expected = kept;
    expected.push_back("Saved.dat.4244.0.tmp");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
}

#ifndef _WIN32
// A FIFO of that name counts as no file and keeps no load waiting for a
// writer; a link to a file is read through.
TEST_F(SettingsFileTest, FifoOfThatNameCountsAsNoFileAndALinkIsFollowed)
{
    ASSERT_EQ(::mkfifo(kSettingsFileName, 0600), 0);
    float rate = 18.0f;
    LoadSettings(rate, m_dialogs);
    EXPECT_EQ(rate, 18.0f);
    fs::remove(kSettingsFileName);
    WriteFile("elsewhere.dat", "20");
    fs::create_symlink("elsewhere.dat", kSettingsFileName);
    // The rate is still 18 from the first load, so 20 can come only from the file behind the link.
    LoadSettings(rate, m_dialogs);
    EXPECT_EQ(rate, 20.0f);
    EXPECT_TRUE(m_dialogs.messages.empty());
}

// A link of such a name is left alone, and so is what it points to.
TEST_F(SettingsFileTest, SaveLeavesALinkNamedLikeAStaleTemporaryFile)
{
    WriteFile("target", "20");
    fs::create_symlink("target", "Saved.dat.4243.0.tmp");
    // No process counts as running, so the number in the name gives no protection; the entry must
    // survive because it is a link.
    ProcessesRunning files({});
    SaveSettings(12.5f, m_dialogs, files);
    EXPECT_TRUE(fs::is_symlink("Saved.dat.4243.0.tmp"));
    EXPECT_EQ(ReadFile("target"), "20");
}

// Only the permission bits pass to the new file: no set-user-id, set-group-id
// or sticky bit.
TEST_F(SettingsFileTest, NewFileTakesOnlyThePermissionBitsOfTheOld)
{
    // Octal modes before and after the save: 06755 loses set-user-id and set-group-id, 01640 loses
    // the sticky bit, and 0604 has nothing to lose and must arrive unchanged.
    for (const auto& [before, after] : {std::pair<fs::perms, fs::perms>{fs::perms(06755), fs::perms(0755)},
                                        {fs::perms(01640), fs::perms(0640)},
                                        {fs::perms(0604), fs::perms(0604)}}) {
        WriteFile(kSettingsFileName, "20");
        // Set after the content is written, because on Linux writing to a file can clear its
        // set-user-id and set-group-id bits.
        fs::permissions(kSettingsFileName, before);
        // The system may drop special bits without an error, so the mode is read back before the
        // test relies on it.
        if (fs::status(kSettingsFileName).permissions() != before)
            GTEST_SKIP() << "this file system or user cannot set the bits " << std::oct << int(before);
        SaveSettings(12.5f, m_dialogs);
        EXPECT_EQ(fs::status(kSettingsFileName).permissions(), after) << std::oct << int(before);
        fs::remove(kSettingsFileName);
    }
    EXPECT_TRUE(m_dialogs.messages.empty());
}
#endif

// One failing step of a save. The name becomes the end of the test's name, so it may hold only
// letters, digits and underscores.
struct WriteFailure {
    const char* name;
    FailingFileOps::Call call;
    int error;
};

// SettingsFileTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SettingsWriteFailure : public SettingsFileTest, public ::testing::WithParamInterface<WriteFailure> {};

// The old "20" must survive a failure at any listed step, even at the rename, when the new text
// has already been written in full. The temporary file must be gone as well.
TEST_P(SettingsWriteFailure, WarnsAndKeepsTheOldContent)
{
    WriteFile(kSettingsFileName, "20");
    FailingFileOps files(GetParam().call, GetParam().error);
    SaveSettings(12.5f, m_dialogs, files);
    EXPECT_EQ(m_dialogs.messages, std::vector{kSaveWarning});
    EXPECT_EQ(ReadFile(kSettingsFileName), "20");
    EXPECT_TRUE(Leftovers(m_dir.Path()).empty());
}

// With no earlier file, a failed save must not leave a partial one under the real name, where the
// next load would take it for a rate.
TEST_P(SettingsWriteFailure, WarnsAndCreatesNothingWhenThereWasNoFile)
{
    FailingFileOps files(GetParam().call, GetParam().error);
    SaveSettings(12.5f, m_dialogs, files);
    EXPECT_EQ(m_dialogs.messages, std::vector{kSaveWarning});
    EXPECT_FALSE(fs::exists(kSettingsFileName));
    EXPECT_TRUE(Leftovers(m_dir.Path()).empty());
}

// The rows follow a save from creating the file to renaming it. The lambda turns each row's name
// into the test's suffix, as in WarnsAndKeepsTheOldContent/DiskFull.
INSTANTIATE_TEST_SUITE_P(EachCall, SettingsWriteFailure,
                         ::testing::Values(WriteFailure{"CreateDenied", FailingFileOps::Call::Open, EACCES},
                                           WriteFailure{"DiskFull", FailingFileOps::Call::Write, ENOSPC},
                                           WriteFailure{"DiskFullHalfway", FailingFileOps::Call::PartialWrite,
                                                        ENOSPC},
                                           WriteFailure{"FlushError", FailingFileOps::Call::Fsync, EIO},
                                           WriteFailure{"CloseError", FailingFileOps::Call::Close, EIO},
                                           WriteFailure{"RenameError", FailingFileOps::Call::Rename, EXDEV}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
