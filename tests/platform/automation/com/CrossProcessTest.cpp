// The link attaches to a fake Word running in another process: the calls
// travel through COM's marshalling of IDispatch as they would to Word, and
// through the program's message filter when the fake Word is busy.
#include "delivery/CallReports.h"
#include "platform/automation/com/ComApartment.h"
#include "platform/automation/com/ComMessageFilter.h"
#include "platform/automation/com/ComRunningObjects.h"
#include "platform/office/com/ComWordProcessor.h"
#include "platform/runtime/OleErrors.h"
#include "tests/support/ScriptedDialogs.h"
#include "texts/OfficeTexts.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace velmora {
namespace {

using automation::BusyServerChoice;
using Lines = std::vector<std::string>;

const std::string kPhrase = "1 234,50 руб. (Одна тысяча двести тридцать четыре рубля, 50 коп.)";
const std::string kOmitted = "error:0x80020004";

// Across processes COM's IDispatch proxy always hands the server a result
// variant, so every call arrives with "result=yes".
const Lines kDelivered = {
    "Application.Advise",
    "Application.Options get lcid=0x0 args=[] named=[] result=yes",
    "Options.ReplaceSelection get lcid=0x0 args=[] named=[] result=yes",
    "Application.Options get lcid=0x0 args=[] named=[] result=yes",
    "Options.ReplaceSelection put lcid=0x0 args=[bool:-1] named=[-3] result=yes",
    "Application.Selection get lcid=0x0 args=[] named=[] result=yes",
    "Selection.TypeText method lcid=0x0 args=[bstr(65):" + kPhrase + "] named=[] result=yes",
    "Application.Quit method lcid=0x0 args=[" + kOmitted + "," + kOmitted + "," + kOmitted + "] named=[] result=yes",
    "Application.Unadvise",
    "objects still held 0",
};

std::wstring BesideThisProgram(const std::wstring& name)
{
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    return folder.substr(0, folder.find_last_of(L"\\/") + 1) + name;
}

Lines ReadLines(const std::wstring& path)
{
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    Lines lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The fake Word in its own process; ended if the test leaves before it has
// ended by itself.
class FakeWordProcess {
public:
    FakeWordProcess()
        : m_event(L"VelmoraFakeWordReady" + std::to_wstring(GetCurrentProcessId())),
          m_journal(BesideThisProgram(L"fake-word-journal-" + std::to_wstring(GetCurrentProcessId())))
    {
        DeleteFileW(m_journal.c_str());
    }
    ~FakeWordProcess()
    {
        if (m_info.hProcess) {
            if (WaitForSingleObject(m_info.hProcess, 0) != WAIT_OBJECT_0)
                TerminateProcess(m_info.hProcess, 1);
            CloseHandle(m_info.hThread);
            CloseHandle(m_info.hProcess);
        }
        DeleteFileW(m_journal.c_str());
    }
    FakeWordProcess(const FakeWordProcess&) = delete;
    FakeWordProcess& operator=(const FakeWordProcess&) = delete;

    // busyMs: how long it turns calls away from the first one on; none when 0.
    bool Start(unsigned long busyMs)
    {
        HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, m_event.c_str());
        std::wstring commandLine = L"\"" + BesideThisProgram(L"velmora_test_win_fake_word.exe") + L"\" \"" +
                                   m_journal + L"\" " + m_event +
                                   (busyMs ? L" " + std::to_wstring(busyMs) : std::wstring());
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        bool started = ready && CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                               nullptr, &startup, &m_info);
        if (started) {
            HANDLE waitFor[] = {ready, m_info.hProcess};
            started = WaitForMultipleObjects(2, waitFor, FALSE, 30000) == WAIT_OBJECT_0;
        }
        if (ready)
            CloseHandle(ready);
        return started;
    }

    // What it received, once it has ended by itself with status 0; empty
    // when it did not.
    Lines Journal()
    {
        DWORD status = 1;
        if (WaitForSingleObject(m_info.hProcess, 40000) != WAIT_OBJECT_0 ||
            !GetExitCodeProcess(m_info.hProcess, &status) || status != 0)
            return {};
        return ReadLines(m_journal);
    }

private:
    std::wstring m_event;
    std::wstring m_journal;
    PROCESS_INFORMATION m_info{};
};

class ScriptedBusyPrompt : public automation::BusyServerPrompt {
public:
    explicit ScriptedBusyPrompt(std::deque<BusyServerChoice> answers) : m_answers(std::move(answers)) {}
    BusyServerChoice AskAboutBusyServer() override
    {
        ++asked;
        if (m_answers.empty())
            return BusyServerChoice::Cancel;
        const BusyServerChoice answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    int asked = 0;

private:
    std::deque<BusyServerChoice> m_answers;
};

class CrossProcess : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(automation::Succeeded(m_apartment.Status()));
        automation::RegisterComApplications(automation::RunningObjectTable::Instance());
    }
    void TearDown() override { automation::RevokeComApplications(automation::RunningObjectTable::Instance()); }

    // The Word delivery's calls, with the failed-call reports in dialogs.
    static void Deliver(ComWordProcessor& word, UserDialogs& dialogs)
    {
        word.Attach();
        try {
            RaiseUnlessDone(dialogs, word.MakeTypingReplaceSelection());
            RaiseUnlessDone(dialogs, word.TypeText(kPhrase));
        } catch (const EOleException&) {
        }
        word.AskToQuitAndRelease();
    }

private:
    automation::ComApartment m_apartment;
};

TEST_F(CrossProcess, FakeWordInItsOwnProcessReceivesTheCalls)
{
    FakeWordProcess server;
    ASSERT_TRUE(server.Start(0)) << "the fake Word did not start";
    testing::ScriptedDialogs dialogs;
    {
        ComWordProcessor word;
        Deliver(word, dialogs);
    }
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(server.Journal(), kDelivered);
}

// A Word that turns calls away as busy: the calls are made again until it
// takes them; once it has been busy for the filter's patience the user is
// asked, and giving up fails the call with the failed-call report.
struct BusyCase {
    const char* name;
    unsigned long busyMs;
    std::deque<BusyServerChoice> answers;
    int asked;
    bool delivered;
};

class BusyWord : public CrossProcess, public ::testing::WithParamInterface<BusyCase> {};

TEST_P(BusyWord, IsCalledAgainUntilItAnswersOrTheUserGivesUp)
{
    const BusyCase& busy = GetParam();
    FakeWordProcess server;
    ASSERT_TRUE(server.Start(busy.busyMs)) << "the fake Word did not start";
    ScriptedBusyPrompt prompt(busy.answers);
    testing::ScriptedDialogs dialogs;
    {
        const automation::ComMessageFilterRegistration filter(prompt);
        ASSERT_EQ(filter.Status(), S_OK);
        ComWordProcessor word;
        Deliver(word, dialogs);
    }
    EXPECT_EQ(prompt.asked, busy.asked);
    if (busy.delivered) {
        Lines expected = kDelivered;
        expected.push_back("calls turned away some");
        EXPECT_EQ(server.Journal(), expected);
        EXPECT_TRUE(dialogs.messages.empty());
    } else {
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].caption, kFailedCallCaption);
        EXPECT_NE(dialogs.messages[0].text.find("Application.Options"), std::string::npos)
            << dialogs.messages[0].text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BusyWord,
    ::testing::Values(BusyCase{"BusyBrieflyIsWaitedFor", 1500, {}, 0, true},
                      BusyCase{"BusyLongTheUserRetries", 7000, {BusyServerChoice::Retry}, 1, true},
                      BusyCase{"BusyForGoodTheUserGivesUp",
                               120000,
                               {BusyServerChoice::Cancel, BusyServerChoice::Cancel},
                               2,
                               false}),
    [](const ::testing::TestParamInfo<BusyCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
