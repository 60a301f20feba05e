// The link attaches to a fake Word running in another process: the calls
// travel through COM's marshalling of IDispatch as they would to Word.
#include "delivery/office/WordApplication.h"
#include "platform/automation/com/ComApartment.h"
#include "platform/automation/com/ComRunningObjects.h"
#include "tests/support/ScriptedDialogs.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace velmora {
namespace {

// Runs a second program as the COM server, drives it through TWordApplication and compares the
// journal that program leaves with the exact list of expected calls. The command line carries what
// the two processes share: the journal's path and the name of an event. Order matters here: the
// event exists before the program starts, the test connects only once the event is set, and the
// journal is read only after the program has exited. ServerProcess owns the process handles on
// every way out of the test.
std::wstring BesideThisProgram(const std::wstring& name)
{
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    // The + 1 keeps the separator: for C:\t\a.exe the last one is at index 4, so the first 5
    // characters, C:\t\, stay in front of name.
    return folder.substr(0, folder.find_last_of(L"\\/") + 1) + name;
}

std::vector<std::string> ReadLines(const std::wstring& path)
{
    // Binary mode hands over the bytes as written, so a carriage return would stay in the line and
    // fail the comparison. A journal that cannot be opened gives an empty list.
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Ends the fake Word if the test leaves before it has ended by itself.
struct ServerProcess {
    PROCESS_INFORMATION info{};
    ~ServerProcess()
    {
        // The handle stays null until CreateProcessW has succeeded, so a test that ends earlier
        // has nothing to close.
        if (!info.hProcess)
            return;
        // A timeout of 0 only asks whether the process has ended, without waiting.
        if (WaitForSingleObject(info.hProcess, 0) != WAIT_OBJECT_0)
            TerminateProcess(info.hProcess, 1);
        CloseHandle(info.hThread);
        CloseHandle(info.hProcess);
    }
};

TEST(CrossProcess, FakeWordInItsOwnProcessReceivesTheCalls)
{
    automation::ComApartment apartment;
    automation::RegisterComApplications(automation::RunningObjectTable::Instance());

    // The process id keeps the event and the journal of test programs running at the same time
    // apart.
    const std::wstring eventName = L"VelmoraFakeWordReady" + std::to_wstring(GetCurrentProcessId());
    const std::wstring journalPath = BesideThisProgram(L"fake-word-journal-" +
                                                       std::to_wstring(GetCurrentProcessId()));
    DeleteFileW(journalPath.c_str());
    // Manual reset and not yet signalled: once set, the event stays set, however late the wait
    // below begins.
    HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, eventName.c_str());
    ASSERT_NE(ready, nullptr);

    // The quotes keep a path with spaces in one argument; without an application name,
    // CreateProcessW takes the program from the first one.
    std::wstring commandLine = L"\"" + BesideThisProgram(L"velmora_test_win_fake_word.exe") + L"\" \"" + journalPath +
                               L"\" " + eventName;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    ServerProcess server;
    // CreateProcessW may write into the command line, so it gets the string's own buffer and not a
    // constant.
    ASSERT_TRUE(CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                               &server.info));
    // Waiting for the process as well makes an early exit fail at once with index 1 instead of
    // after 30 seconds.
    HANDLE waitFor[] = {ready, server.info.hProcess};
    ASSERT_EQ(WaitForMultipleObjects(2, waitFor, FALSE, 30000), WAIT_OBJECT_0) << "the fake Word did not start";

    {
        testing::ScriptedDialogs dialogs;
        TWordApplication word(dialogs);
        word.Connect();
        word.TurnOnReplaceSelection();
        word.TypeText("1 234,50 руб. (Одна тысяча двести тридцать четыре рубля, 50 коп.)");
        word.Disconnect();
        EXPECT_TRUE(dialogs.messages.empty());
    }
    ASSERT_EQ(WaitForSingleObject(server.info.hProcess, 40000), WAIT_OBJECT_0) << "the fake Word did not end";
    // Starts as a failure, so that a status that could not be read does not pass for 0.
    DWORD status = 1;
    GetExitCodeProcess(server.info.hProcess, &status);
    EXPECT_EQ(status, 0u);
    CloseHandle(ready);

    // Across processes COM's IDispatch proxy always hands the server a result
    // variant, so every call arrives with "result=yes".
    const std::string omitted = "error:0x80020004";
    // Order and number of lines must match exactly. In bstr(65) the length counts characters of
    // the phrase, not its UTF-8 bytes.
    EXPECT_EQ(ReadLines(journalPath),
              (std::vector<std::string>{
                  "Application.Advise",
                  "Application.Options get lcid=0x0 args=[] named=[] result=yes",
                  "Options.ReplaceSelection get lcid=0x0 args=[] named=[] result=yes",
                  "Application.Options get lcid=0x0 args=[] named=[] result=yes",
                  "Options.ReplaceSelection put lcid=0x0 args=[bool:-1] named=[-3] result=yes",
                  "Application.Selection get lcid=0x0 args=[] named=[] result=yes",
                  "Selection.TypeText method lcid=0x0 args=[bstr(65):1 234,50 руб. (Одна тысяча двести тридцать "
                  "четыре рубля, 50 коп.)] named=[] result=yes",
                  "Application.Quit method lcid=0x0 args=[" + omitted + "," + omitted + "," + omitted +
                      "] named=[] result=yes",
                  "Application.Unadvise",
                  "objects still held 0",
              }));
    DeleteFileW(journalPath.c_str());
    automation::RevokeComApplications(automation::RunningObjectTable::Instance());
}

}  // namespace
}  // namespace velmora
