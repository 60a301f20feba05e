// "Saved.dat" under faults of the real file system: after each the file holds
// the old or the new rate, never anything else, and the user is warned
// exactly when the new rate was not saved.
#include "FailingFileOps.h"
#include "FileChecks.h"
#include "settings/SettingsFile.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempDirectory.h"
#include "texts/ConversionTexts.h"
#include "texts/SettingsTexts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora::testing {
namespace {

namespace fs = std::filesystem;

// Puts the settings file through two kinds of trouble. The SettingsFaults tests arrange real
// obstacles, such as a read-only file, a directory in its place or a vanished working directory.
// The parameterized save test and the load test instead pass a FailingFileOps that breaks one
// numbered call, and raise the number until the operation ends before reaching it. Results are
// judged by the file's content, the loaded rate, the messages shown and the stray files left.
constexpr const char* kOldContent = "18.5";
constexpr float kNewRate = 20.25f;
constexpr const char* kNewContent = "20.25";

// Gives the empty list a type, since a bare {} cannot be an operand of the conditional expressions
// that choose the expected messages.
std::vector<ScriptedDialogs::Message> NoMessages()
{
    return {};
}

const ScriptedDialogs::Message kNotSavedWarning{kCannotCreateForSaveMessage, kWarningCaption, MessageIcon::Warning};

class SettingsFaults : public ::testing::Test {
protected:
    TempDirectory m_directory;
    ScriptedDialogs m_dialogs;
};

TEST_F(SettingsFaults, ReadOnlyFileLoadsAndKeepsItsRateWithAWarning)
{
    WriteFile(kSettingsFileName, kOldContent);
    // Renaming onto a file needs write permission on the directory, not on the file, so these bits
    // alone would not stop a save that replaces the file by a rename.
    fs::permissions(kSettingsFileName, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    float rate = 18.0f;
    LoadSettings(rate, m_dialogs);
    EXPECT_EQ(rate, 18.5f);
    EXPECT_TRUE(m_dialogs.messages.empty());

    SaveSettings(kNewRate, m_dialogs);
    EXPECT_EQ(FileContent(kSettingsFileName), kOldContent);
    EXPECT_EQ(m_dialogs.messages, std::vector{kNotSavedWarning});
    // The mode is compared too, so a save that put back the old content in a newly made file with
    // other permissions would be noticed.
    EXPECT_EQ(fs::status(kSettingsFileName).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(CountStrayFiles("."), 0);
}

TEST_F(SettingsFaults, DirectoryInItsPlaceCountsAsNoFileAndCannotBeReplaced)
{
    fs::create_directory(kSettingsFileName);
    // Something inside keeps the directory from being removed as an empty one, and its content
    // shows afterwards that it was not touched.
    WriteFile(fs::path(kSettingsFileName) / "inside", "x");
    float rate = 18.0f;
    LoadSettings(rate, m_dialogs);
    EXPECT_EQ(rate, 18.0f);
    EXPECT_TRUE(m_dialogs.messages.empty());

    SaveSettings(kNewRate, m_dialogs);
    EXPECT_TRUE(fs::is_directory(kSettingsFileName));
    EXPECT_EQ(FileContent(fs::path(kSettingsFileName) / "inside"), "x");
    EXPECT_EQ(m_dialogs.messages, std::vector{kNotSavedWarning});
    EXPECT_EQ(CountStrayFiles("."), 0);
}

TEST_F(SettingsFaults, RemovedCurrentDirectoryLoadsNothingAndWarnsOnSave)
{
    fs::create_directory("gone");
    fs::current_path("gone");
    // The path is absolute because the process now stands inside the directory being removed; from
    // here on, relative names lead nowhere.
    fs::remove(m_directory.Path() / "gone");
    float rate = 18.0f;
    LoadSettings(rate, m_dialogs);
    EXPECT_EQ(rate, 18.0f);
    EXPECT_TRUE(m_dialogs.messages.empty());

    SaveSettings(kNewRate, m_dialogs);
    EXPECT_EQ(m_dialogs.messages, std::vector{kNotSavedWarning});
    // Back to a directory that exists, as the checks below use relative paths.
    fs::current_path(m_directory.Path());
    EXPECT_FALSE(fs::exists("gone"));
    EXPECT_EQ(CountStrayFiles("."), 0);
}

// Every file call of a save failing in turn, in every way a call can fail.
struct FaultCase {
    Fault fault;
    bool oldFileExists;
};

std::string FaultCaseName(const ::testing::TestParamInfo<FaultCase>& info)
{
    // Indexed by the value of Fault, so the order must match that enum. DiskFull is 1, and with an
    // old file the case is named DiskFullOverOldFile.
    constexpr const char* kNames[] = {"Error", "DiskFull", "Interrupted", "ShortWrite", "NothingWritten"};
    return std::string(kNames[static_cast<int>(info.param.fault)]) +
           (info.param.oldFileExists ? "OverOldFile" : "WithoutOldFile");
}

class SaveWithFailingCall : public ::testing::TestWithParam<FaultCase> {};

TEST_P(SaveWithFailingCall, KeepsTheOldRateOrSavesTheNewAndWarnsWhenItDidNot)
{
    const FaultCase c = GetParam();
    // Without an old file, this is the text FileContent has to give for a file that is still
    // missing.
    const std::string before = c.oldFileExists ? kOldContent : "(none)";
    int injected = 0;
    // If a save made ten file calls, rounds 1 to 10 would each break one of them, and round 11
    // would find nothing to break and end the loop. Each round has a fresh directory, so no fault
    // affects the next.
    for (int call = 1;; ++call) {
        TempDirectory directory;
        if (c.oldFileExists)
            WriteFile(kSettingsFileName, kOldContent);
        ScriptedDialogs dialogs;
        FailingFileOps files(call, c.fault);
        SaveSettings(kNewRate, dialogs, files);
        if (!files.Injected())
            break;
        ++injected;
        SCOPED_TRACE("call " + std::to_string(call) + " (" + files.InjectedInto() + ") failed");
        const std::string after = FileContent(kSettingsFileName);
        // Whether the save took effect is read from the file and not from the name of the failed
        // call: a fault late in the save may come when the new rate is already in place, and then
        // no warning is expected.
        const bool saved = after == kNewContent;
        EXPECT_TRUE(saved || after == before) << "the file holds \"" << after << "\"";
        const std::vector<ScriptedDialogs::Message> warned = saved ? NoMessages() : std::vector{kNotSavedWarning};
        EXPECT_EQ(dialogs.messages, warned);
        // Only one call fails, so a repeated write meets the real file system. After a short write
        // of the "2" in "20.25", the remaining "0.25" must follow.
        const bool retried = c.fault == Fault::Interrupted || c.fault == Fault::ShortWrite;
        if (retried && files.InjectedInto() == "write") {
            EXPECT_TRUE(saved) << "an interrupted or short write is to be continued";
        }
        // When the unlink is the call that fails, the temporary file may stay, so that case is
        // exempt.
        if (files.InjectedInto() != "unlink") {
            EXPECT_EQ(CountStrayFiles("."), 0) << "a temporary file was left behind";
        }
    }
    // Keeps the loop from passing with little tested, as it would if the save bypassed the given
    // file operations and the first round ended it.
    EXPECT_GE(injected, 8) << "the save made fewer file calls than a replace needs";
}

INSTANTIATE_TEST_SUITE_P(AllCalls, SaveWithFailingCall,
                         ::testing::Values(FaultCase{Fault::Error, true}, FaultCase{Fault::DiskFull, true},
                                           FaultCase{Fault::Interrupted, true}, FaultCase{Fault::ShortWrite, true},
                                           FaultCase{Fault::NothingWritten, true}, FaultCase{Fault::Error, false},
                                           FaultCase{Fault::DiskFull, false}),
                         FaultCaseName);

// A failing call while loading leaves the rate as it was or gives the file's.
TEST(LoadWithFailingCall, GivesTheInitialOrTheStoredRate)
{
    for (int call = 1;; ++call) {
        TempDirectory directory;
        WriteFile(kSettingsFileName, kOldContent);
        ScriptedDialogs dialogs;
        FailingFileOps files(call, Fault::Error);
        float rate = 18.0f;
        LoadSettings(rate, dialogs, files);
        if (!files.Injected()) {
            // The round without a fault must give the stored rate, which shows that the earlier
            // rounds covered a load that really reads the file.
            EXPECT_EQ(rate, 18.5f);
            break;
        }
        SCOPED_TRACE("call " + std::to_string(call) + " (" + files.InjectedInto() + ") failed");
        // Both rates are allowed because a fault can hit before the content is read or after, for
        // example while closing.
        EXPECT_TRUE(rate == 18.0f || rate == 18.5f) << rate;
        const ScriptedDialogs::Message cannotOpen{kCannotOpenForLoadMessage, kWarningCaption, MessageIcon::Warning};
        // Only a failed open is reported to the user; a fault in another call has to pass without
        // a message.
        EXPECT_EQ(dialogs.messages, files.InjectedInto() == "open" ? std::vector{cannotOpen} : NoMessages());
    }
}

}  // namespace
}  // namespace velmora::testing
