// A fake Word or Excel in a process of its own, for the window program's
// tests: velmora_test_win_fake_office_process word|word-slow|word-busy|excel JOURNAL EVENT
// [SELECTION], or word-fails-CODE|excel-fails-CODE JOURNAL EVENT.
// Registers itself in COM's running-object table, sets the named event,
// serves calls until it has been asked to quit, the subscription has ended
// and every object but the application has been released (or 60 seconds
// have passed), then writes what it received to JOURNAL, one call a line,
// and the objects still held. Each shows a top-level window (Word's
// captioned "Microsoft Word", Excel's of class XLMAIN, which its
// Application.Hwnd names) and notes the close request it receives. The fake
// Word's Selection.Cut puts SELECTION on the clipboard as Unicode text
// (written "cp1251:" and the hexadecimal bytes of the ANSI text, it is that
// text, which may hold any byte, a zero byte included). Each sets the event
// EVENT-writing when TypeText or FormulaR1C1 arrives; the slow Word answers
// TypeText kSlowTypeTextMs later without serving anything meanwhile, and sets
// EVENT-typed just before it answers. The busy Word turns every call of its
// objects away as busy (its user has a dialog open, say). The failing Word
// and Excel fail TypeText or FormulaR1C1 with CODE (hexadecimal); with
// DISP_E_EXCEPTION they say why in EXCEPINFO.
#include "UnicodeClipboardText.h"
#include "tests/platform/automation/com/FakeComServer.h"

#include <objbase.h>

#include <cstring>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace {

using velmora::testing::ComJournal;
using velmora::testing::FakeOfficeServer;
using velmora::testing::FakeOfficeState;

ComJournal* g_journal = nullptr;
const char* kWindowClosed = "office window closed";

constexpr DWORD kSlowTypeTextMs = 8000;
constexpr DWORD kBusyForGoodMs = 600000;

void Signal(const std::wstring& event)
{
    if (HANDLE handle = OpenEventW(EVENT_MODIFY_STATE, FALSE, event.c_str())) {
        SetEvent(handle);
        CloseHandle(handle);
    }
}

LRESULT CALLBACK OfficeWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE) {
        if (g_journal)
            g_journal->calls.push_back(kWindowClosed);
        DestroyWindow(window);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Word's window comes up behind the others; Excel's in front, as a program
// the user has just started.
HWND ShowOfficeWindow(FakeOfficeServer::Kind kind)
{
    const bool word = kind == FakeOfficeServer::Kind::Word;
    const wchar_t* className = word ? L"OpusApp" : L"XLMAIN";
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = OfficeWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = className;
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(0, className, word ? L"Microsoft Word" : L"Microsoft Excel - Книга1",
                                  WS_OVERLAPPEDWINDOW, 20, 20, 300, 200, nullptr, nullptr, GetModuleHandleW(nullptr),
                                  nullptr);
    ShowWindow(window, word ? SW_SHOWNOACTIVATE : SW_SHOW);
    return window;
}

void PumpMessages(DWORD milliseconds)
{
    MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds, QS_ALLINPUT);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// The selection as given: plain, or "cp1251:" and the bytes of the ANSI text
// in hexadecimal, which carries any character, quotes and zeros too.
std::wstring SelectionText(const std::wstring& argument)
{
    const std::wstring prefix = L"cp1251:";
    if (argument.rfind(prefix, 0) != 0)
        return argument;
    std::string bytes;
    for (size_t i = prefix.size(); i + 1 < argument.size(); i += 2)
        bytes += static_cast<char>(std::stoi(argument.substr(i, 2), nullptr, 16));
    std::wstring text(bytes.size(), L'\0');
    if (!bytes.empty())
        text.resize(static_cast<size_t>(MultiByteToWideChar(1251, 0, bytes.data(), static_cast<int>(bytes.size()),
                                                            text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 4 && argc != 5)
        return 2;
    std::wstring kindName = argv[1];
    std::optional<HRESULT> writeFailure;
    if (const size_t fails = kindName.find(L"-fails-"); fails != std::wstring::npos) {
        writeFailure = static_cast<HRESULT>(std::wcstoul(kindName.c_str() + fails + 7, nullptr, 16));
        kindName.resize(fails);
    }
    if (kindName != L"word" && kindName != L"word-slow" && kindName != L"word-busy" && kindName != L"excel")
        return 2;
    const auto kind = kindName == L"excel" ? FakeOfficeServer::Kind::Excel : FakeOfficeServer::Kind::Word;
    if (FAILED(CoInitialize(nullptr)))
        return 3;
    auto journal = std::make_shared<ComJournal>();
    g_journal = journal.get();
    auto state = std::make_shared<FakeOfficeState>();
    if (writeFailure) {
        const bool excel = kind == FakeOfficeServer::Kind::Excel;
        state->failures[excel ? "Range.FormulaR1C1=" : "Selection.TypeText"] = *writeFailure;
        state->exceptionSource = excel ? u"Microsoft Excel" : u"Microsoft Word";
        state->exceptionDescription = excel ? u"Лист защищён." : u"Документ заблокирован.";
    }
    const std::wstring event = argv[3];
    state->onWrite = [event, slow = kindName == L"word-slow"] {
        Signal(event + L"-writing");
        if (!slow)
            return;
        Sleep(kSlowTypeTextMs);
        Signal(event + L"-typed");
    };
    if (argc == 5) {
        const std::wstring selection = SelectionText(argv[4]);
        state->onCut = [selection] { velmora::testing::PutUnicodeTextOnClipboard(selection); };
    }
    int held = 0;
    std::unique_ptr<velmora::testing::BusyServerFilter> busy;
    if (kindName == L"word-busy")
        busy = std::make_unique<velmora::testing::BusyServerFilter>(kBusyForGoodMs);
    {
        // Application.Hwnd: a window handle is a 32-bit value.
        state->window = static_cast<int32_t>(reinterpret_cast<uintptr_t>(ShowOfficeWindow(kind)));
        FakeOfficeServer server(kind, state, journal);
        if (FAILED(server.RegistrationResult()))
            return 4;
        HANDLE ready = OpenEventW(EVENT_MODIFY_STATE, FALSE, argv[3]);
        if (!ready)
            return 5;
        SetEvent(ready);
        CloseHandle(ready);

        const ULONGLONG deadline = GetTickCount64() + 60000;
        auto letGo = [&] {
            if (!state->quit || journal->liveObjects != 1)
                return false;
            for (auto call = journal->calls.rbegin(); call != journal->calls.rend(); ++call)
                if (call->rfind("Application.", 0) == 0)
                    return *call == "Application.Unadvise";
            return false;
        };
        while (!letGo() && GetTickCount64() < deadline)
            PumpMessages(100);
        // The close request of the office's window follows the quit.
        const ULONGLONG closeDeadline = GetTickCount64() + 2000;
        while (GetTickCount64() < closeDeadline && journal->calls.back() != kWindowClosed)
            PumpMessages(50);
        held = journal->liveObjects - 1;
    }
    std::ofstream out(std::filesystem::path(argv[2]), std::ios::binary);
    for (const std::string& call : journal->calls)
        out << call << '\n';
    out << "objects still held " << held << '\n';
    busy.reset();
    CoUninitialize();
    return 0;
}
