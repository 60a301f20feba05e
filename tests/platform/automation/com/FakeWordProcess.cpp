// A fake Word in a process of its own: velmora_test_win_fake_word JOURNAL EVENT
// [BUSY_MS]. Registers itself, sets the named event, serves calls until it has been
// asked to quit, the subscription has ended and every object but the
// application has been released (or 20 seconds have passed), then writes
// what it received to JOURNAL, one call a line, and the objects still held.
// With BUSY_MS it turns calls away as busy for that long from the first one.
#include "FakeComServer.h"

#include <objbase.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3 && argc != 4)
        return 2;
    if (FAILED(CoInitialize(nullptr)))
        return 3;
    std::unique_ptr<velmora::testing::BusyServerFilter> busy;
    if (argc == 4)
        busy = std::make_unique<velmora::testing::BusyServerFilter>(std::stoul(argv[3]));
    auto journal = std::make_shared<velmora::testing::ComJournal>();
    auto state = std::make_shared<velmora::testing::FakeOfficeState>();
    int held = 0;
    {
        velmora::testing::FakeOfficeServer server(velmora::testing::FakeOfficeServer::Kind::Word, state, journal);
        if (FAILED(server.RegistrationResult()))
            return 4;
        HANDLE ready = OpenEventW(EVENT_MODIFY_STATE, FALSE, argv[2]);
        if (!ready)
            return 5;
        SetEvent(ready);
        CloseHandle(ready);

        const ULONGLONG deadline = GetTickCount64() + 20000;
        auto letGo = [&] {
            return state->quit && journal->liveObjects == 1 && !journal->calls.empty() &&
                   journal->calls.back() == "Application.Unadvise";
        };
        while (!letGo() && GetTickCount64() < deadline) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
        held = journal->liveObjects - 1;
    }
    std::ofstream out(std::filesystem::path(argv[1]), std::ios::binary);
    for (const std::string& call : journal->calls)
        out << call << '\n';
    out << "objects still held " << held << '\n';
    if (busy)
        out << "calls turned away " << (busy->Rejected() > 0 ? "some" : "none") << '\n';
    busy.reset();
    CoUninitialize();
    return 0;
}
