// Drives velmora.exe from outside, as a user would, under Wine with an X
// server: velmora_test_win_ui_driver SCENARIO VELMORA.EXE FOLDER.
// It starts the program in FOLDER (a scratch folder of the test), finds its
// windows, types into the fields, presses Enter and the buttons, reads the
// fields and the boxes with WM_GETTEXT and checks the clipboard, the rate
// prompt, stay on top, the About box and "Saved.dat". Every wait is bounded;
// the programs it started end with it (a job object). Exit status 0 when
// every check held. The scenario "resources" looks into the program file
// only and needs no screen.
#include "ControlIds.h"
#include "UnicodeClipboardText.h"
#include "conversion/Conversion.h"
#include "settings/VatRateText.h"
#include "tests/settings/RateEntryTable.h"
#include "texts/ConversionTexts.h"

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr DWORD kWindowWaitMs = 30000;
// The window class of dialog boxes, message boxes among them.
constexpr wchar_t kDialogClass[] = L"#32770";

int g_failures = 0;

std::string Utf8(const std::wstring& text)
{
    if (text.empty())
        return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string result(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), length, nullptr,
                        nullptr);
    return result;
}

std::wstring Wide(const std::string& utf8)
{
    std::wstring text(utf8.size(), L'\0');
    text.resize(static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                                        text.data(), static_cast<int>(text.size()))));
    return text;
}

void Check(bool holds, const std::string& what)
{
    std::printf("%s: %s\n", holds ? "ok" : "FAILED", what.c_str());
    std::fflush(stdout);
    if (!holds)
        ++g_failures;
}

void CheckText(const std::wstring& actual, const std::wstring& expected, const std::string& what)
{
    Check(actual == expected,
          what + " is \"" + Utf8(expected) + "\"" + (actual == expected ? "" : " (it is \"" + Utf8(actual) + "\")"));
}

// A size in pixels at 96 DPI, within a pixel of the form's design.
void CheckSize(SIZE actual, SIZE design, const std::string& what)
{
    const bool holds = std::abs(actual.cx - design.cx) <= 1 && std::abs(actual.cy - design.cy) <= 1;
    Check(holds, what + " is " + std::to_string(design.cx) + " x " + std::to_string(design.cy) +
                     " pixels within one (it is " + std::to_string(actual.cx) + " x " + std::to_string(actual.cy) +
                     ")");
}

SIZE ClientSize(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    return {client.right, client.bottom};
}

SIZE WindowSize(HWND window)
{
    RECT box{};
    GetWindowRect(window, &box);
    return {box.right - box.left, box.bottom - box.top};
}

bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs = kWindowWaitMs)
{
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    for (;;) {
        if (condition())
            return true;
        if (GetTickCount64() >= deadline)
            return false;
        Sleep(50);
    }
}

std::wstring TextOf(HWND window)
{
    // WM_GETTEXT, which reaches into the other process.
    const LRESULT length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const LRESULT copied = SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(copied));
    return text;
}

struct Program {
    PROCESS_INFORMATION info{};
    DWORD Id() const { return info.dwProcessId; }
    bool Running() const { return info.hProcess && WaitForSingleObject(info.hProcess, 0) == WAIT_TIMEOUT; }
};

HANDLE g_job = nullptr;

Program Start(const std::wstring& commandLine, const std::wstring& folder)
{
    Program program;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    std::wstring line = commandLine;
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &startup, &program.info)) {
        Check(false, "start " + Utf8(commandLine));
        return program;
    }
    AssignProcessToJobObject(g_job, program.info.hProcess);
    ResumeThread(program.info.hThread);
    return program;
}

// The exit status once the program has ended; -1 when it is still running.
long WaitForExit(const Program& program, DWORD timeoutMs = kWindowWaitMs)
{
    if (!program.info.hProcess || WaitForSingleObject(program.info.hProcess, timeoutMs) != WAIT_OBJECT_0)
        return -1;
    DWORD status = 0;
    GetExitCodeProcess(program.info.hProcess, &status);
    return static_cast<long>(status);
}

struct FindRequest {
    DWORD process;
    std::wstring caption;
    // Any window class when null.
    const wchar_t* className = nullptr;
    HWND found = nullptr;
};

bool IsOfClass(HWND window, const wchar_t* className)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return lstrcmpW(name, className) == 0;
}

BOOL CALLBACK MatchWindow(HWND window, LPARAM parameter)
{
    auto& request = *reinterpret_cast<FindRequest*>(parameter);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != request.process || !IsWindowVisible(window))
        return TRUE;
    if (request.className && !IsOfClass(window, request.className))
        return TRUE;
    if (TextOf(window) != request.caption)
        return TRUE;
    request.found = window;
    return FALSE;
}

// A visible top-level window of the program with the caption (and of the
// window class, when one is given).
HWND FindProgramWindow(const Program& program, const std::wstring& caption, const wchar_t* className = nullptr)
{
    FindRequest request{program.Id(), caption, className};
    EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&request));
    return request.found;
}

struct ClassRequest {
    DWORD process;
    const wchar_t* className;
    HWND found = nullptr;
};

BOOL CALLBACK MatchClass(HWND window, LPARAM parameter)
{
    auto& request = *reinterpret_cast<ClassRequest*>(parameter);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    if (process != request.process || !IsWindowVisible(window) || lstrcmpW(className, request.className) != 0)
        return TRUE;
    request.found = window;
    return FALSE;
}

// A visible top-level window of the program of the window class.
HWND FindProgramWindowOfClass(const Program& program, const wchar_t* className)
{
    ClassRequest request{program.Id(), className};
    EnumWindows(MatchClass, reinterpret_cast<LPARAM>(&request));
    return request.found;
}

HWND WaitForWindow(const Program& program, const std::wstring& caption, const wchar_t* className = nullptr)
{
    HWND window = nullptr;
    WaitUntil([&] { return (window = FindProgramWindow(program, caption, className)) != nullptr; });
    Check(window != nullptr, "the window \"" + Utf8(caption) + "\" appears");
    return window;
}

bool WaitForWindowGone(HWND window)
{
    return WaitUntil([&] { return !IsWindow(window) || !IsWindowVisible(window); });
}

BOOL CALLBACK CollectStaticText(HWND child, LPARAM parameter)
{
    wchar_t className[32] = {};
    GetClassNameW(child, className, 32);
    if (lstrcmpiW(className, L"Static") == 0) {
        const std::wstring text = TextOf(child);
        if (!text.empty())
            reinterpret_cast<std::vector<std::wstring>*>(parameter)->push_back(text);
    }
    return TRUE;
}

// A message box of the program: its caption and text are checked, then OK pressed.
void AnswerMessageBox(const Program& program, const std::wstring& caption, const std::wstring& text)
{
    // A dialog box: the application's window "Velmora" bears the caption of
    // the program's error box too, and is there before the box appears.
    HWND box = WaitForWindow(program, caption, kDialogClass);
    if (!box)
        return;
    std::vector<std::wstring> texts;
    EnumChildWindows(box, CollectStaticText, reinterpret_cast<LPARAM>(&texts));
    bool found = false;
    std::string said;
    for (const std::wstring& shown : texts) {
        found = found || shown == text;
        said += " \"" + Utf8(shown) + "\"";
    }
    Check(found,
          "the box \"" + Utf8(caption) + "\" says \"" + Utf8(text) + "\"" + (found ? "" : " (it says" + said + ")"));
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    Check(WaitForWindowGone(box), "the box \"" + Utf8(caption) + "\" closes");
}

void Type(HWND field, const std::wstring& text)
{
    for (wchar_t c : text)
        PostMessageW(field, WM_CHAR, c, 1);
}

void PressEnter(HWND field)
{
    PostMessageW(field, WM_KEYDOWN, VK_RETURN, 0x001C0001);
    PostMessageW(field, WM_KEYUP, VK_RETURN, 0xC01C0001);
}

void Click(HWND button)
{
    // Posted: the click opens modal windows, whose loops would hold a sent message.
    PostMessageW(button, BM_CLICK, 0, 0);
}

// Clicks the tool bar's button at index with the mouse, as the tool bar
// lays its buttons out from the left edge.
void ClickToolButton(HWND toolBar, int index)
{
    const LRESULT size = SendMessageW(toolBar, TB_GETBUTTONSIZE, 0, 0);
    const int width = LOWORD(size);
    const int height = HIWORD(size);
    const LPARAM where = MAKELPARAM(width * index + width / 2, height / 2);
    PostMessageW(toolBar, WM_MOUSEMOVE, 0, where);
    PostMessageW(toolBar, WM_LBUTTONDOWN, MK_LBUTTON, where);
    PostMessageW(toolBar, WM_LBUTTONUP, 0, where);
}

std::wstring ClipboardText()
{
    std::wstring text;
    for (int attempt = 0; attempt < 40 && !OpenClipboard(nullptr); ++attempt)
        Sleep(25);
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = chars;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

std::string ReadFile(const std::wstring& path)
{
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void WriteFile(const std::wstring& path, const std::string& content)
{
    std::ofstream(std::filesystem::path(path), std::ios::binary) << content;
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

void CheckJournal(const std::string& journal, const std::string& part, bool present = true)
{
    const bool holds = Contains(journal, part) == present;
    Check(holds, std::string(present ? "the journal has \"" : "the journal lacks \"") + part + "\"");
    if (!holds)
        std::printf("the journal:\n%s\n", journal.c_str());
}

struct Context {
    std::wstring velmora;
    std::wstring folder;
    std::wstring driverFolder;
};

// Strikes keys on the real keyboard: the scenario's key server sends them
// through the X server (xdotool names: "ctrl+Tab", "Return") to the window
// with the focus, once window is the foreground window. False when it could
// not be made so or the keys were not struck in time.
bool StrikeKeys(const Context& context, HWND window, const std::string& keys)
{
    static int requests = 0;
    HWND topLevel = GetAncestor(window, GA_ROOT);
    if (GetForegroundWindow() != topLevel)
        SetForegroundWindow(topLevel);
    if (!WaitUntil([&] { return GetForegroundWindow() == topLevel; }, 10000)) {
        Check(false, "the window is in front for the keys " + keys);
        return false;
    }
    const std::wstring number = std::to_wstring(++requests);
    const std::wstring pending = context.folder + L"/keys/pending-" + number;
    const std::wstring done = context.folder + L"/keys/done-" + number;
    CreateDirectoryW((context.folder + L"/keys").c_str(), nullptr);
    {
        std::ofstream(std::filesystem::path(pending), std::ios::binary) << keys;
    }
    MoveFileExW(pending.c_str(), (context.folder + L"/keys/request-" + number).c_str(), MOVEFILE_REPLACE_EXISTING);
    const bool struck = WaitUntil([&] { return GetFileAttributesW(done.c_str()) != INVALID_FILE_ATTRIBUTES; }, 20000);
    Check(struck, "the keys " + keys + " are struck");
    return struck;
}

// The control with the keyboard focus in the window's thread.
HWND GetFocusOf(HWND window)
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    return info.hwndFocus;
}

std::wstring Quoted(const std::wstring& text)
{
    return L"\"" + text + L"\"";
}

const std::wstring kMainCaption = L"Orlinex Velmora";
const std::wstring kResultCaption = L"Итог преобразований";

// The main window of a freshly started velmora.exe, and the result dialog
// after 1234.5 and Enter on the page "Полностью".
struct Session {
    Program program;
    HWND main = nullptr;

    HWND Control(int id) const { return GetDlgItem(main, id); }

    bool Open(const Context& context)
    {
        program = Start(Quoted(context.velmora), context.folder);
        main = WaitForWindow(program, kMainCaption);
        return main != nullptr;
    }

    HWND ConvertOnFullPage(const std::wstring& typed)
    {
        Type(Control(IDC_EDIT2), typed);
        PressEnter(Control(IDC_EDIT2));
        return WaitForWindow(program, kResultCaption);
    }

    void Close()
    {
        if (main)
            PostMessageW(main, WM_CLOSE, 0, 0);
        Check(WaitForExit(program) == 0, "velmora.exe ends with exit status 0 when its window is closed");
    }
};

// A window of another program the user has open: a top-level window of the
// driver's own, which notes a close request should one reach it.
struct Bystander {
    HWND window = nullptr;
    bool closeRequested = false;

    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_CLOSE) {
            reinterpret_cast<Bystander*>(GetWindowLongPtrW(window, GWLP_USERDATA))->closeRequested = true;
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    void Show()
    {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = Proc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"VelmoraUiBystander";
        RegisterClassW(&windowClass);
        window = CreateWindowExW(0, L"VelmoraUiBystander", L"Безымянный - Блокнот", WS_OVERLAPPEDWINDOW, 60, 60, 300,
                                 200, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        ShowWindow(window, SW_SHOW);
    }

    void Pump()
    {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
    }

    ~Bystander()
    {
        if (window)
            DestroyWindow(window);
    }
};

// A digest of the icon that the window of the caption shows the window
// manager, as the scenario's key server reads it from the X server; empty
// when it found no such window.
std::string IconDigest(const Context& context, const std::wstring& caption)
{
    static int queries = 0;
    const std::wstring number = std::to_wstring(++queries);
    const std::wstring dir = context.folder + L"/keys/";
    CreateDirectoryW(dir.c_str(), nullptr);
    {
        std::ofstream(std::filesystem::path(dir + L"icon-pending-" + number), std::ios::binary) << Utf8(caption);
    }
    MoveFileExW((dir + L"icon-pending-" + number).c_str(), (dir + L"icon-" + number).c_str(),
                MOVEFILE_REPLACE_EXISTING);
    const std::wstring answer = dir + L"icon-answer-" + number;
    if (!WaitUntil([&] { return GetFileAttributesW(answer.c_str()) != INVALID_FILE_ATTRIBUTES; }, 20000))
        return {};
    return ReadFile(answer);
}

// The window of the caption shows the program's icon, the main window's,
// not Wine's default one that a window without an icon shows.
void CheckProgramIcon(const Context& context, const std::wstring& caption)
{
    static std::string programIcon;
    static std::string defaultIcon;
    if (programIcon.empty()) {
        Bystander withoutIcon;
        withoutIcon.Show();
        WaitUntil([&] { return !(defaultIcon = IconDigest(context, L"Безымянный - Блокнот")).empty(); }, 10000);
        programIcon = IconDigest(context, kMainCaption);
        Check(!programIcon.empty() && programIcon != defaultIcon, "the main window shows the program's icon");
    }
    std::string shown;
    WaitUntil([&] { return (shown = IconDigest(context, caption)) == programIcon; }, 5000);
    Check(shown == programIcon, "the window \"" + Utf8(caption) + "\" shows the program's icon");
}

// The task-bar button is the application's window "Velmora", which owns the
// main window; minimising the main window minimises it and hides the main
// window, and restoring it (a click on the task-bar button) brings the main
// window back, active.
void CheckApplicationWindow(const Context& context, const Session& session)
{
    HWND application = GetWindow(session.main, GW_OWNER);
    Check(application != nullptr, "the main window has an owner");
    if (!application)
        return;
    CheckText(TextOf(application), L"Velmora", "the task-bar button's title");
    CheckText(TextOf(session.main), L"Orlinex Velmora", "the main window's caption");
    const LONG extendedStyle = GetWindowLongW(application, GWL_EXSTYLE);
    Check(IsWindowVisible(application) && GetWindow(application, GW_OWNER) == nullptr &&
              (extendedStyle & WS_EX_APPWINDOW) != 0 && (extendedStyle & WS_EX_TOOLWINDOW) == 0,
          "the application's window has the task-bar button");
    CheckProgramIcon(context, L"Velmora");

    PostMessageW(session.main, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    Check(WaitUntil([&] { return IsIconic(application) && !IsWindowVisible(session.main); }, 10000),
          "minimising the main window minimises the application's window and hides the main window");
    PostMessageW(application, WM_SYSCOMMAND, SC_RESTORE, 0);
    Check(WaitUntil([&] { return !IsIconic(application) && IsWindowVisible(session.main); }, 10000),
          "restoring the application's window shows the main window again");
    Check(WaitUntil([&] { return GetForegroundWindow() == session.main; }, 10000), "the main window is active again");
    // Alt+Tab or the task-bar button activate the application's window,
    // which hands the activation on.
    SetForegroundWindow(GetDesktopWindow());
    SetForegroundWindow(application);
    Check(WaitUntil([&] { return GetForegroundWindow() == session.main; }, 10000),
          "activating the application's window activates the main window");
}

// The About box at its design size, its texts inside the frame.
void CheckAboutBoxLayout(const Context& context, HWND about)
{
    CheckProgramIcon(context, L"О программе");
    CheckSize(ClientSize(about), {298, 213}, "the About box's client area");
    HWND panel = GetDlgItem(about, IDC_PANEL1);
    CheckSize(WindowSize(panel), {281, 161}, "Panel1");
    CheckSize(WindowSize(GetDlgItem(about, IDOK)), {75, 25}, "OKButton");
    RECT frame{};
    GetWindowRect(panel, &frame);
    InflateRect(&frame, -2, -2);  // the bevels
    for (int text : {IDC_PROGRAMICON, IDC_PRODUCTNAME, IDC_VERSION, IDC_COPYRIGHT, IDC_COMMENTS}) {
        RECT box{};
        GetWindowRect(GetDlgItem(about, text), &box);
        RECT inside{};
        IntersectRect(&inside, &box, &frame);
        Check(EqualRect(&inside, &box) != FALSE,
              "the About box's text " + std::to_string(text) + " lies inside the frame (" +
                  std::to_string(box.left - frame.left) + "," + std::to_string(box.top - frame.top) + " " +
                  std::to_string(box.right - box.left) + " x " + std::to_string(box.bottom - box.top) + ")");
    }
}

// Start, type 1234.5, Enter, the phrase onto the clipboard from the result
// dialog, the rate from the tool bar, stay on top, the About box, close:
// "Saved.dat" read at the start and written at the close.
void MainWindowScenario(const Context& context)
{
    WriteFile(context.folder + L"/Saved.dat", "20");
    Session session;
    if (!session.Open(context))
        return;
    HWND edit2 = session.Control(IDC_EDIT2);
    Check(SendMessageW(session.Control(IDC_PAGECONTROL1), TCM_GETCURSEL, 0, 0) == 1,
          "the page \"Полностью\" is shown at the start");
    Check(WaitUntil([&] { return GetFocusOf(session.main) == edit2; }, 5000), "Edit2 has the focus at the start");
    Check((GetWindowLongW(session.main, GWL_EXSTYLE) & WS_EX_TOPMOST) == 0, "the window is not on top at the start");
    CheckApplicationWindow(context, session);
    CheckSize(ClientSize(session.main), {281, 156}, "the main window's client area");
    CheckSize(WindowSize(session.Control(IDC_PAGECONTROL1)), {265, 139}, "the page control");
    CheckSize(WindowSize(session.Control(IDC_EDIT2)), {150, 21}, "Edit2");
    CheckSize(WindowSize(session.Control(IDC_BUTTON3)), {102, 31}, "\"Цена\"");
    CheckSize(WindowSize(session.Control(IDC_BUTTON2)), {102, 31}, "\"Цена вкл. НДС\"");
    CheckSize(WindowSize(session.Control(IDC_BUTTON1)), {170, 32}, "\"Прописью\"");

    // At most 12 characters, typed or pasted.
    Type(edit2, L"1234567890123");
    WaitUntil([&] { return TextOf(edit2).size() >= 12; }, 5000);
    Sleep(200);
    CheckText(TextOf(edit2), L"123456789012", "Edit2 after typing 13 digits");
    SendMessageW(edit2, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    velmora::testing::PutUnicodeTextOnClipboard(L"98765432109876");
    PostMessageW(edit2, WM_PASTE, 0, 0);
    WaitUntil([&] { return TextOf(edit2).size() >= 12; }, 5000);
    CheckText(TextOf(edit2), L"987654321098", "Edit2 after pasting 14 digits");
    SendMessageW(edit2, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));

    // The context menu's "Вставить", chosen by its access key.
    velmora::testing::PutUnicodeTextOnClipboard(L"4321");
    PostMessageW(edit2, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(edit2), MAKELPARAM(-1, -1));
    HWND menu = nullptr;
    WaitUntil([&] { return (menu = FindProgramWindowOfClass(session.program, L"#32768")) != nullptr; }, 10000);
    Check(menu != nullptr, "the fields' context menu opens");
    if (menu) {
        PostMessageW(menu, WM_CHAR, L'а', 1);
        WaitUntil([&] { return !TextOf(edit2).empty(); }, 5000);
        CheckText(TextOf(edit2), L"4321", "Edit2 after \"Вст&авить\" from the context menu");
    }
    SendMessageW(edit2, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));

    Type(edit2, L"1234.5x ");
    WaitUntil([&] { return TextOf(edit2).size() >= 6; }, 5000);
    CheckText(TextOf(edit2), L"1234,5", "Edit2 after typing 1234.5, a letter and a blank");

    PressEnter(edit2);
    HWND result = WaitForWindow(session.program, kResultCaption);
    if (!result)
        return;
    const std::wstring phrase =
        L"1 234,50 руб., НДС- 246,90 руб., итого 1 481,40 руб. (Одна тысяча четыреста восемьдесят один рубль, 40 "
        L"коп.)";
    CheckText(TextOf(GetDlgItem(result, IDC_MEMO1)), phrase, "Memo1 at the rate 20 read from Saved.dat");
    CheckProgramIcon(context, kResultCaption);
    CheckSize(ClientSize(result), {373, 88}, "the result dialog's client area");
    CheckSize(WindowSize(GetDlgItem(result, IDC_MEMO1)), {361, 33}, "Memo1");
    for (int button : {IDC_BITBTN1, IDC_BITBTN2, IDC_BITBTN4})
        CheckSize(WindowSize(GetDlgItem(result, button)), {73, 33}, "the picture button " + std::to_string(button));
    CheckSize(WindowSize(GetDlgItem(result, IDC_BITBTN3)), {97, 33}, "\"Отмена\"");
    CheckText(TextOf(session.Control(IDC_EDIT1)), phrase, "Edit1 while the result dialog is open");
    Click(GetDlgItem(result, IDC_BITBTN4));
    Check(WaitForWindowGone(result), "the result dialog closes after \"В буфер обмена\"");
    WaitUntil([&] { return TextOf(session.Control(IDC_EDIT1)) == L"1481"; }, 5000);
    CheckText(ClipboardText(), phrase, "the clipboard");
    CheckText(TextOf(session.Control(IDC_EDIT1)), L"1481", "Edit1 after the dispatch");

    // The rate prompt: a text that is no number is refused, then 10 taken.
    HWND toolBar = session.Control(IDC_TOOLBAR1);
    ClickToolButton(toolBar, 0);
    HWND prompt = WaitForWindow(session.program, L"Установка НДС");
    if (!prompt)
        return;
    CheckProgramIcon(context, L"Установка НДС");
    CheckText(TextOf(GetDlgItem(prompt, IDC_PROMPTLINE)), L"Введите НДС", "the prompt line");
    CheckText(TextOf(GetDlgItem(prompt, IDC_PROMPTEDIT)), L"20", "the prompt's default text");
    CheckText(TextOf(GetDlgItem(prompt, IDOK)), L"OK", "the prompt's first button");
    CheckText(TextOf(GetDlgItem(prompt, IDCANCEL)), L"Cancel", "the prompt's second button");
    SendMessageW(GetDlgItem(prompt, IDC_PROMPTEDIT), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"18.5"));
    Click(GetDlgItem(prompt, IDOK));
    WaitForWindow(session.program, L"Внимание!");
    CheckProgramIcon(context, L"Внимание!");
    AnswerMessageBox(session.program, L"Внимание!", L"Вы ввели данные, содержащие недопустимые символы.");
    prompt = WaitForWindow(session.program, L"Установка НДС");
    if (!prompt)
        return;
    CheckText(TextOf(GetDlgItem(prompt, IDC_PROMPTEDIT)), L"20", "the prompt's default text after a refusal");
    SendMessageW(GetDlgItem(prompt, IDC_PROMPTEDIT), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"10"));
    Click(GetDlgItem(prompt, IDOK));
    Check(WaitForWindowGone(prompt), "the prompt closes after OK with 10");

    // The new rate counts at once.
    SendMessageW(edit2, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    result = session.ConvertOnFullPage(L"100");
    if (!result)
        return;
    CheckText(TextOf(GetDlgItem(result, IDC_MEMO1)),
              L"100,00 руб., НДС- 10,00 руб., итого 110,00 руб. (Сто десять рублей, 00 коп.)",
              "Memo1 at the rate 10");
    PostMessageW(result, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
    PostMessageW(result, WM_COMMAND, IDCANCEL, 0);
    Check(WaitForWindowGone(result), "the result dialog closes with Esc");
    CheckText(ClipboardText(), phrase, "the clipboard after cancelling");

    // Stay on top, switched on and off again.
    ClickToolButton(toolBar, 1);
    Check(WaitUntil([&] { return SendMessageW(toolBar, TB_ISBUTTONCHECKED, IDC_TOOLBUTTON1, 0) != 0; }, 5000),
          "\"Поверх всех окон\" is down after a click");
    Check(WaitUntil([&] { return (GetWindowLongW(session.main, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }, 5000),
          "\"Поверх всех окон\" puts the window on top");
    ClickToolButton(toolBar, 1);
    Check(WaitUntil([&] { return (GetWindowLongW(session.main, GWL_EXSTYLE) & WS_EX_TOPMOST) == 0; }, 5000),
          "a second click makes it an ordinary window again");

    // The About box, twice: a new one each time.
    for (int round = 0; round < 2; ++round) {
        ClickToolButton(toolBar, 2);
        HWND about = WaitForWindow(session.program, L"О программе");
        if (!about)
            return;
        CheckText(TextOf(GetDlgItem(about, IDC_PRODUCTNAME)), L"Velmora", "ProductName");
        if (round == 0)
            CheckAboutBoxLayout(context, about);
        CheckText(TextOf(GetDlgItem(about, IDC_VERSION)), L"Версия 1.6", "Version");
        Check(TextOf(GetDlgItem(about, IDC_COPYRIGHT)).rfind(L"Разработчик - ", 0) == 0, "Copyright");
        Check(TextOf(GetDlgItem(about, IDC_COMMENTS)).rfind(L"Предложения и замечания прошу присылать", 0) == 0,
              "Comments");
        PostMessageW(about, WM_KEYDOWN, VK_RETURN, 0x001C0001);
        PostMessageW(about, WM_COMMAND, IDOK, 0);
        Check(WaitForWindowGone(about), "the About box closes");
    }

    session.Close();
    const std::string saved = ReadFile(context.folder + L"/Saved.dat");
    Check(saved == "10", "Saved.dat holds 10 after the close (it holds \"" + saved + "\")");
}

const std::wstring kFullPagePhrase =
    L"1 234,50 руб., НДС- 222,21 руб., итого 1 456,71 руб. (Одна тысяча четыреста пятьдесят шесть рублей, 71 коп.)";
const std::string kFullPagePhraseUtf8 = Utf8(kFullPagePhrase);

// A fake Word or Excel in a process of its own, registered before it is
// given back; Journal() waits for it to end and reads what it received.
struct FakeOffice {
    Program program;
    std::wstring journalPath;
    // Set when TypeText or FormulaR1C1 arrives; by the slow Word when it
    // answers TypeText.
    HANDLE writing = nullptr;
    HANDLE typed = nullptr;

    // selection: what the fake Word's cut puts on the clipboard.
    bool Start(const Context& context, const std::wstring& kind, const std::wstring& selection = L"")
    {
        journalPath = context.folder + L"/journal-" + kind + L".txt";
        const std::wstring event = L"VelmoraUiFakeOffice" + std::to_wstring(GetCurrentProcessId()) + kind;
        HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, event.c_str());
        writing = CreateEventW(nullptr, TRUE, FALSE, (event + L"-writing").c_str());
        typed = CreateEventW(nullptr, TRUE, FALSE, (event + L"-typed").c_str());
        program = ::Start(Quoted(context.driverFolder + L"/velmora_test_win_fake_office_process.exe") + L" " + kind +
                              L" " + Quoted(journalPath) + L" " + event +
                              (selection.empty() ? L"" : L" " + Quoted(selection)),
                          L"");
        HANDLE waitFor[] = {ready, program.info.hProcess};
        const bool started = program.info.hProcess &&
                             WaitForMultipleObjects(2, waitFor, FALSE, kWindowWaitMs) == WAIT_OBJECT_0;
        CloseHandle(ready);
        Check(started, "the fake " + Utf8(kind) + " is registered");
        return started;
    }

    std::string Journal()
    {
        Check(WaitForExit(program, 60000) == 0, "the fake office program ends after it was let go");
        return ReadFile(journalPath);
    }
};

// "В Word" by Enter at the result dialog's opening: the phrase typed at
// Word's selection; Word asked to quit, all its objects released and its
// window closed.
void OfficeWordScenario(const Context& context)
{
    FakeOffice word;
    if (!word.Start(context, L"word"))
        return;
    Session session;
    if (!session.Open(context))
        return;
    HWND result = session.ConvertOnFullPage(L"1234.5");
    if (!result)
        return;
    // Enter at the opening presses the focused "В Word".
    Check(GetFocusOf(result) == GetDlgItem(result, IDC_BITBTN1), "\"В Word\" has the focus at the opening");
    StrikeKeys(context, result, "Return");
    Check(WaitForWindowGone(result), "the result dialog closes after Enter");
    const std::string journal = word.Journal();
    CheckJournal(journal, "Options.ReplaceSelection put lcid=0x0 args=[bool:-1]");
    CheckJournal(journal, "Selection.TypeText method lcid=0x0 args=[bstr(");
    CheckJournal(journal, "):" + kFullPagePhraseUtf8 + "] named=[]");
    CheckJournal(journal, "Application.Quit method");
    CheckJournal(journal, "office window closed");
    CheckJournal(journal, "objects still held 0");
    WaitUntil([&] { return TextOf(session.Control(IDC_EDIT1)) == L"1456"; }, 5000);
    CheckText(TextOf(session.Control(IDC_EDIT1)), L"1456", "Edit1 after the delivery");
    session.Close();
}

// Real X input through the X server, as a user gives it: xdotool's commands,
// run as the Unix program it is (through the shell, which leaves a mark in
// the folder once xdotool has done them all: Wine gives no handle to wait on
// a Unix program). True when it ran them all within 15 seconds.
bool XInput(const Context& context, const std::wstring& commands)
{
    const std::wstring mark = context.folder + L"/xdotool-done";
    DeleteFileW(mark.c_str());
    // The folder is Z: followed by its Unix path.
    std::wstring line = L"/bin/sh -c \"/usr/bin/xdotool " + commands + L" && : >'" + mark.substr(2) + L"'\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
        return false;
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    return WaitUntil([&] { return GetFileAttributesW(mark.c_str()) != INVALID_FILE_ATTRIBUTES; }, 15000);
}

std::wstring ScreenCentre(HWND window)
{
    RECT box{};
    GetWindowRect(window, &box);
    return std::to_wstring((box.left + box.right) / 2) + L" " + std::to_wstring((box.top + box.bottom) / 2);
}

// "В Word" while Word takes its time typing: meanwhile the user clicks into
// Velmora's amount field and types 7 and Enter. The input is dropped, not played back: no
// second result dialog, nothing typed into the field, one phrase typed into
// Word, Word let go, and Velmora still runs.
void OfficeWordWaitScenario(const Context& context)
{
    FakeOffice word;
    if (!word.Start(context, L"word-slow"))
        return;
    Session session;
    if (!session.Open(context))
        return;
    HWND edit2 = session.Control(IDC_EDIT2);
    HWND result = session.ConvertOnFullPage(L"1234.5");
    if (!result)
        return;
    Click(GetDlgItem(result, IDC_BITBTN1));
    Check(WaitForWindowGone(result), "the result dialog closes after \"В Word\"");
    Check(WaitForSingleObject(word.writing, kWindowWaitMs) == WAIT_OBJECT_0, "Word is asked to type the phrase");

    Check(XInput(context, L"mousemove " + ScreenCentre(edit2) + L" click 1 sleep 0.2 type 7 key Return"),
          "the click, 7 and Enter are given");
    // A click another program sends reaches the window during the wait, as
    // sent messages do; it starts nothing either.
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(session.Control(IDC_BUTTON3), BM_CLICK, 0, 0, SMTO_NORMAL, 1000, &answer);
    Check(FindProgramWindow(session.program, kResultCaption) == nullptr,
          "a click sent to \"Цена\" during the call opens no result dialog");
    Check(WaitForSingleObject(word.typed, 0) == WAIT_TIMEOUT, "the input is given while the call waits");

    const std::string journal = word.Journal();
    Check(session.program.Running(), "velmora.exe still runs after the call returned");
    Check(journal.find("Selection.TypeText") != std::string::npos &&
              journal.find("Selection.TypeText") == journal.rfind("Selection.TypeText"),
          "one phrase is typed into Word");
    CheckJournal(journal, "Application.Quit method");
    CheckJournal(journal, "objects still held 0");
    WaitUntil([&] { return TextOf(session.Control(IDC_EDIT1)) == L"1456"; }, 5000);
    CheckText(TextOf(session.Control(IDC_EDIT1)), L"1456", "Edit1 after the delivery");
    // Played back, the input would show within this time.
    bool secondDialog = false;
    WaitUntil(
        [&] {
            secondDialog = secondDialog || FindProgramWindow(session.program, kResultCaption) != nullptr;
            return false;
        },
        2000);
    Check(!secondDialog, "no second result dialog opens");
    CheckText(TextOf(edit2), L"1234,5", "Edit2 after the input given during the call");
    if (session.program.Running())
        session.Close();
}

BOOL CALLBACK CollectButton(HWND child, LPARAM parameter)
{
    wchar_t className[32] = {};
    GetClassNameW(child, className, 32);
    if (lstrcmpiW(className, L"Button") == 0)
        reinterpret_cast<std::vector<HWND>*>(parameter)->push_back(child);
    return TRUE;
}

// The "server busy" choice: its three buttons are checked, then "Отмена"
// pressed. False when it did not appear.
bool GiveUpOnBusyServer(const Program& program)
{
    HWND prompt = WaitForWindow(program, L"Сервер занят");
    if (!prompt)
        return false;
    std::vector<HWND> buttons;
    EnumChildWindows(prompt, CollectButton, reinterpret_cast<LPARAM>(&buttons));
    std::vector<std::wstring> captions;
    HWND cancel = nullptr;
    for (HWND button : buttons) {
        captions.push_back(TextOf(button));
        if (captions.back() == L"Отмена")
            cancel = button;
    }
    Check(captions == std::vector<std::wstring>{L"Переключиться", L"Повторить", L"Отмена"},
          "the choice offers \"Переключиться\", \"Повторить\" and \"Отмена\"");
    if (!cancel)
        return false;
    Click(cancel);
    Check(WaitForWindowGone(prompt), "the choice closes after \"Отмена\"");
    return true;
}

// Starts the Word that turns every call away as busy and Velmora, converts
// an amount on the full page and clicks "В Word".
bool StartDeliveryIntoBusyWord(const Context& context, FakeOffice& word, Session& session)
{
    if (!word.Start(context, L"word-busy") || !session.Open(context))
        return false;
    HWND result = session.ConvertOnFullPage(L"1234.5");
    if (!result)
        return false;
    Click(GetDlgItem(result, IDC_BITBTN1));
    Check(WaitForWindowGone(result), "the result dialog closes after \"В Word\"");
    return true;
}

// "В Word" while Word turns every call away as busy: after a few seconds
// the user is offered the choice; giving up fails the call with the
// failed-call report, and so does the quit that follows (one more choice).
// Velmora goes on running; the phrase stays in Edit1.
void OfficeWordBusyScenario(const Context& context)
{
    FakeOffice word;
    Session session;
    if (!StartDeliveryIntoBusyWord(context, word, session))
        return;
    if (!GiveUpOnBusyServer(session.program))
        return;
    const std::wstring report =
        L"Вызов Application.Options не удался: 0x80010001 (-2147418111), Вызов отклонен вызываемым объектом";
    AnswerMessageBox(session.program, L"HRCHECK: ", report);
    if (!GiveUpOnBusyServer(session.program))
        return;
    AnswerMessageBox(session.program, L"Velmora", report + L".");
    Check(session.program.Running(), "velmora.exe still runs");
    CheckText(TextOf(session.Control(IDC_EDIT1)), kFullPagePhrase, "Edit1 after the failed delivery");
    session.Close();
}

// True when above lies above below in the Z order.
bool IsAbove(HWND above, HWND below)
{
    int left = 4096;
    for (HWND at = GetWindow(above, GW_HWNDNEXT); at && left-- > 0; at = GetWindow(at, GW_HWNDNEXT))
        if (at == below)
            return true;
    return false;
}

// "В Excel" after "Цена вкл. НДС", with Excel started before Velmora (its
// window below ours) or after it (its window in front): the phrase written
// into the active cell, Excel asked to quit and its window, named by its
// Application.Hwnd, closed; Velmora and a bystander's window stay.
void OfficeExcelDelivery(const Context& context, bool excelFirst)
{
    const std::string stacking = excelFirst ? " (Excel started first)" : " (Excel started after Velmora)";
    Bystander bystander;
    bystander.Show();
    FakeOffice excel;
    Session session;
    if (excelFirst && !excel.Start(context, L"excel"))
        return;
    if (!session.Open(context))
        return;
    if (!excelFirst && !excel.Start(context, L"excel"))
        return;
    HWND excelWindow = nullptr;
    WaitUntil([&] { return (excelWindow = FindProgramWindowOfClass(excel.program, L"XLMAIN")) != nullptr; });
    Check(excelWindow != nullptr, "Excel's window is shown" + stacking);
    if (!excelWindow)
        return;
    if (!excelFirst)
        Check(WaitUntil([&] { return IsAbove(excelWindow, session.main); }, 5000),
              "Excel's window lies above Velmora's" + stacking);
    else
        Check(IsAbove(session.main, excelWindow), "Velmora's window lies above Excel's" + stacking);

    Type(session.Control(IDC_EDIT2), L"118");
    Click(session.Control(IDC_BUTTON2));
    HWND result = WaitForWindow(session.program, kResultCaption);
    if (!result)
        return;
    const std::wstring phrase = L"100,00 руб., НДС- 18,00 руб., итого 118,00 руб. (Сто восемнадцать рублей, 00 коп.)";
    CheckText(TextOf(GetDlgItem(result, IDC_MEMO1)), phrase, "Memo1 after \"Цена вкл. НДС\"");
    Click(GetDlgItem(result, IDC_BITBTN2));
    Check(WaitForWindowGone(result), "the result dialog closes after \"В Excel\"");
    const std::string journal = excel.Journal();
    CheckJournal(journal, "Application.Hwnd get");
    CheckJournal(journal, "Application.ActiveCell get");
    CheckJournal(journal, "Range.FormulaR1C1 put lcid=0x800 args=[bstr(");
    CheckJournal(journal, "):" + Utf8(phrase) + "] named=[-3]");
    CheckJournal(journal, "Application.Quit method");
    CheckJournal(journal, "objects still held 0");
    CheckJournal(journal, "office window closed");
    // Nothing else is closed: no key is sent, so none reaches our window or
    // the bystander's, whichever is in front.
    Sleep(1000);
    bystander.Pump();
    Check(!bystander.closeRequested && IsWindowVisible(bystander.window),
          "the bystander's window is not asked to close" + stacking);
    Check(session.program.Running() && IsWindowVisible(session.main), "Velmora's window stays open" + stacking);
    if (session.program.Running())
        session.Close();
}

void OfficeExcelScenario(const Context& context)
{
    OfficeExcelDelivery(context, true);
    OfficeExcelDelivery(context, false);
}

// A write that Word or Excel fails, across the process boundary: the report
// names the call and the code, with what the office said when it said
// anything; Edit1 keeps the phrase to be sent again, and the closing steps
// run as after any other error (the office asked to quit, its window closed).
// A write turned away as busy until the user gives it up ("Отмена") is
// reported by the failed-call box; Excel's refusal of a cell being edited
// then says what to do, and its window is left as it is.
void OfficeWriteFailsScenario(const Context& context)
{
    struct FailingWrite {
        const wchar_t* kind;
        int button;
        std::wstring report;
        std::wstring shown = {};  // what the general error display says, when not the report
        bool windowClosed = true;
    };
    const std::wstring turnedAway = L" не удался: 0x80010001 (-2147418111), Вызов отклонен вызываемым объектом";
    const FailingWrite failing[] = {
        {L"word-fails-80010001", IDC_BITBTN1, L"Вызов Selection.TypeText" + turnedAway},
        {L"excel-fails-80010001", IDC_BITBTN2, L"Вызов Range.FormulaR1C1" + turnedAway,
         L"Ячейка таблицы сейчас редактируется. Закончите ввод в ячейку (Enter или Esc) и повторите.", false},
        {L"word-fails-80004005", IDC_BITBTN1,
         L"Вызов Selection.TypeText не удался: 0x80004005 (-2147467259), Неопознанная ошибка"},
        {L"word-fails-80020009", IDC_BITBTN1,
         L"Вызов Selection.TypeText не удался: 0x80020009 (-2147352567), Исключение. Microsoft Word: Документ "
         L"заблокирован."},
        {L"excel-fails-800a03ec", IDC_BITBTN2, L"Вызов Range.FormulaR1C1 не удался: 0x800A03EC (-2146827284)"},
        {L"excel-fails-80020009", IDC_BITBTN2,
         L"Вызов Range.FormulaR1C1 не удался: 0x80020009 (-2147352567), Исключение. Microsoft Excel: Лист защищён."},
    };
    for (const FailingWrite& write : failing) {
        FakeOffice office;
        if (!office.Start(context, write.kind))
            return;
        Session session;
        if (!session.Open(context))
            return;
        HWND result = session.ConvertOnFullPage(L"1234.5");
        if (!result)
            return;
        Click(GetDlgItem(result, write.button));
        const bool turnedAwayUntilGivenUp = write.report.ends_with(turnedAway);
        if (turnedAwayUntilGivenUp) {
            if (!GiveUpOnBusyServer(session.program))
                return;
            AnswerMessageBox(session.program, L"HRCHECK: ", write.report);
        }
        const std::wstring shown = write.shown.empty() ? write.report : write.shown;
        AnswerMessageBox(session.program, L"Velmora", shown.ends_with(L".") ? shown : shown + L".");
        CheckText(TextOf(session.Control(IDC_EDIT1)), kFullPagePhrase,
                  "Edit1 after the failed write (" + Utf8(write.kind) + ")");
        const std::string journal = office.Journal();
        CheckJournal(journal, "Application.Quit method");
        CheckJournal(journal, "office window closed", write.windowClosed);
        CheckJournal(journal, "objects still held 0");
        session.Close();
    }
}

// Longer than Velmora waits on a busy server before it asks the user.
constexpr DWORD kBeyondPatienceMs = 6000;
const std::wstring kBusyCaption = L"Сервер занят";

// A click on the button with the real pointer, as a user gives it: motions
// just before the click (one of them to where the pointer already is) and
// right after it, while the call is under way.
bool ClickWithPointerMotions(const Context& context, HWND button)
{
    RECT box{};
    GetWindowRect(button, &box);
    const std::wstring x = std::to_wstring((box.left + box.right) / 2);
    const std::wstring y = std::to_wstring((box.top + box.bottom) / 2);
    const std::wstring nearX = std::to_wstring((box.left + box.right) / 2 + 3);
    const std::wstring at = L" " + x + L" " + y;
    const std::wstring beside = L" " + nearX + L" " + y;
    return XInput(context, L"mousemove" + beside + L" sleep 0.2 mousemove" + at + L" mousemove" + at +
                               L" click 1 mousemove" + beside + L" mousemove" + at + L" mousemove" + beside +
                               L" mousemove" + at);
}

// "В Excel" or "В Word" clicked with the real pointer into an office that
// answers at once, started before Velmora or after it, once Velmora has run
// longer than its patience with a busy server: the call reaches the office
// within a second of the click, and "Сервер занят" never appears.
void DeliverWithThePointer(const Context& context, const std::wstring& kind, bool officeFirst)
{
    const std::string what = " (" + Utf8(kind) +
                             (officeFirst ? ", started before Velmora)" : ", started after Velmora)");
    FakeOffice office;
    if (officeFirst && !office.Start(context, kind))
        return;
    Session session;
    if (!session.Open(context))
        return;
    Sleep(kBeyondPatienceMs);
    if (!officeFirst && !office.Start(context, kind))
        return;
    HWND result = session.ConvertOnFullPage(L"1234.5");
    if (!result)
        return;
    const bool excel = kind == L"excel";
    HWND button = GetDlgItem(result, excel ? IDC_BITBTN2 : IDC_BITBTN1);
    const ULONGLONG before = GetTickCount64();
    if (!ClickWithPointerMotions(context, button)) {
        Check(false, "the pointer motions and the click are given" + what);
        return;
    }
    bool prompted = false;
    const bool reached = WaitUntil(
        [&] {
            prompted = prompted || FindProgramWindow(session.program, kBusyCaption) != nullptr;
            return prompted || WaitForSingleObject(office.writing, 0) == WAIT_OBJECT_0;
        },
        15000);
    const ULONGLONG took = GetTickCount64() - before;
    Check(reached && !prompted, "the write reaches the office" + what);
    Check(!prompted, "no \"Сервер занят\" for an office that answers at once" + what);
    std::printf("info: the write reached the office %llu ms after the pointer input began%s\n", took, what.c_str());
    if (prompted)
        return;
    const std::string journal = office.Journal();
    CheckJournal(journal, excel ? "Range.FormulaR1C1 put" : "Selection.TypeText method");
    CheckJournal(journal, "Application.Quit method");
    CheckJournal(journal, "objects still held 0");
    Check(WaitUntil([&] { return FindProgramWindow(session.program, kBusyCaption) == nullptr; }, 0),
          "no \"Сервер занят\" after the delivery" + what);
    session.Close();
}

void OfficeStartedLaterScenario(const Context& context)
{
    for (const bool officeFirst : {false, true})
        for (const wchar_t* kind : {L"excel", L"word"})
            DeliverWithThePointer(context, kind, officeFirst);
}

// Another program asks the main window to close while "Сервер занят" is up:
// once the call has ended the program ends, with "Saved.dat" written, as it
// ends when the window is closed at any other time.
void CloseDuringBusyPromptScenario(const Context& context)
{
    FakeOffice word;
    Session session;
    if (!StartDeliveryIntoBusyWord(context, word, session))
        return;
    HWND prompt = WaitForWindow(session.program, kBusyCaption);
    if (!prompt)
        return;
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(session.main, WM_CLOSE, 0, 0, SMTO_NORMAL, 10000, &answer);
    // Nothing more is asked: the busy call and those of letting Word go are
    // given up, and the program ends.
    bool askedAgain = false;
    WaitUntil(
        [&] {
            askedAgain = askedAgain || FindProgramWindow(session.program, kBusyCaption) != nullptr;
            return !session.program.Running();
        },
        20000);
    Check(!askedAgain, "\"Сервер занят\" is not asked again after the close request");
    Check(WaitForExit(session.program, 0) == 0, "velmora.exe ends with exit status 0 after the close request");
    Check(GetFileAttributesW((context.folder + L"/Saved.dat").c_str()) != INVALID_FILE_ATTRIBUTES,
          "Saved.dat is written");
}

// "velmora.exe w" with an amount selected in Word: converted in place,
// without a window, exit status 0.
void WordModeScenario(const Context& context, bool amountSelected)
{
    velmora::testing::PutUnicodeTextOnClipboard(L"before");
    FakeOffice word;
    if (!word.Start(context, L"word", amountSelected ? L"1 234,5" : L"1234.5"))
        return;
    Program velmora = Start(Quoted(context.velmora) + L" w", context.folder);
    bool windowShown = false;
    if (!amountSelected)
        AnswerMessageBox(velmora, L"Внимание!", L"Вы ввели данные, содержащие недопустимые символы.");
    WaitUntil([&] {
        windowShown = windowShown || FindProgramWindow(velmora, kMainCaption) != nullptr;
        return !velmora.Running();
    });
    Check(WaitForExit(velmora) == 0, "velmora.exe w ends with exit status 0");
    Check(!windowShown, "velmora.exe w shows no main window");
    const std::string journal = word.Journal();
    CheckJournal(journal, "Selection.Cut method");
    if (amountSelected)
        CheckJournal(journal, "):1 234,50 руб. (Одна тысяча двести тридцать четыре рубля, 50 коп.)] named=[]");
    else  // the cut amount is given back, and nothing else is typed
        CheckJournal(journal, "Selection.TypeText method lcid=0x0 args=[bstr(6):1234.5] named=[]");
    Check(Contains(journal, "Selection.TypeText") &&
              journal.find("Selection.TypeText") == journal.rfind("Selection.TypeText"),
          "one text is typed into Word");
    CheckJournal(journal, "Application.Quit method");
    CheckJournal(journal, "office window closed");
    CheckJournal(journal, "objects still held 0");
    Check(GetFileAttributesW((context.folder + L"/Saved.dat").c_str()) == INVALID_FILE_ATTRIBUTES,
          "velmora.exe w writes no Saved.dat");
}

// Every character of the ANSI code page (Windows-1251) first, amid or last
// in a selection or a field.
enum class Place { First, Middle, Last };

std::string SelectionBytes(uint8_t byte, Place place)
{
    const std::string character(1, static_cast<char>(byte));
    return place == Place::First    ? character + "12"
           : place == Place::Middle ? "1" + character + "2"
                                    : "12" + character;
}

std::wstring FromAnsi(const std::string& bytes)
{
    std::wstring text(bytes.size(), L'\0');
    text.resize(static_cast<size_t>(MultiByteToWideChar(1251, 0, bytes.data(), static_cast<int>(bytes.size()),
                                                        text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring Hex(const std::string& bytes)
{
    std::wstring hex;
    for (unsigned char byte : bytes) {
        wchar_t digits[3];
        std::swprintf(digits, 3, L"%02X", byte);
        hex += digits;
    }
    return hex;
}

// The texts of a program's box of the caption, which is then closed; empty
// when none came up.
std::wstring CloseMessageBox(const Program& program, const std::wstring& caption)
{
    HWND box = nullptr;
    WaitUntil(
        [&] { return (box = FindProgramWindow(program, caption, kDialogClass)) != nullptr || !program.Running(); });
    if (!box)
        return {};
    std::vector<std::wstring> texts;
    EnumChildWindows(box, CollectStaticText, reinterpret_cast<LPARAM>(&texts));
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    WaitForWindowGone(box);
    std::wstring said;
    for (const std::wstring& text : texts)
        said += text;
    return said;
}

// "velmora.exe w" on one selection (the bytes of its ANSI text): what the
// conversion makes of the clipboard's text (up to a zero, where Unicode text
// ends), blanks removed, is typed in its place; a text it refuses brings the
// warning and is typed back. Never a crash: exit status 0 every time.
void WordModeOnSelection(const Context& context, const std::string& bytes, const std::string& what)
{
    std::wstring taken = FromAnsi(bytes);
    taken = taken.substr(0, taken.find(L'\0'));
    std::string amount = Utf8(taken);
    std::erase(amount, ' ');
    const velmora::ConversionResult expected = velmora::ConvertAmountText(velmora::ConversionMode::AmountInWords,
                                                                          amount, 18.0f);

    FakeOffice word;
    if (!word.Start(context, L"word", L"cp1251:" + Hex(bytes)))
        return;
    Program velmora = Start(Quoted(context.velmora) + L" w", context.folder);
    std::wstring warning;
    if (!expected.Succeeded())
        warning = CloseMessageBox(velmora, L"Внимание!");
    const long status = WaitForExit(velmora);
    // A Word that nobody let go waits a minute for it: it is ended at once.
    if (status != 0)
        TerminateProcess(word.program.info.hProcess, 1);
    Check(WaitForSingleObject(word.program.info.hProcess, 60000) == WAIT_OBJECT_0, what + ": the fake Word ends");
    const std::string journal = ReadFile(word.journalPath);
    const std::string typed = expected.Succeeded() ? expected.phrase : Utf8(taken);
    const bool typedBack = typed.empty() ? !Contains(journal, "Selection.TypeText")
                                         : Contains(journal, "):" + typed + "] named=[]");
    const bool warned = expected.Succeeded() ? warning.empty()
                                             : warning == Wide(velmora::ConversionErrorMessage(expected.error));
    Check(status == 0 && warned && typedBack && Contains(journal, "Application.Quit method"),
          what + ": exit status " + std::to_string(status) + (expected.Succeeded() ? ", converted" : ", warned") +
              " and typed \"" + typed + "\"" + (warned && typedBack ? "" : "\n" + journal));
}

void WordModeCodePageScenario(const Context& context, Place place)
{
    for (int byte = 0; byte < 256; ++byte)
        WordModeOnSelection(context, SelectionBytes(static_cast<uint8_t>(byte), place),
                            "byte " + std::to_string(byte));
    if (place == Place::First)
        WordModeOnSelection(context, "\xE4\xE2\xE5\xF1\xF2\xE8", "\"двести\"");
}

// Pastes text into a field in place of what it holds.
void PasteInto(HWND field, const std::wstring& text)
{
    velmora::testing::PutUnicodeTextOnClipboard(text);
    SendMessageW(field, EM_SETSEL, 0, -1);
    SendMessageW(field, WM_PASTE, 0, 0);
}

// Every character pasted into the amount fields and the rate prompt's field,
// first, amid or last: each field shows the text (a one-line field takes the
// text before a line break only), and the program runs on.
void FieldsCodePageScenario(const Context& context)
{
    Session session;
    if (!session.Open(context))
        return;
    ClickToolButton(session.Control(IDC_TOOLBAR1), 0);
    HWND prompt = WaitForWindow(session.program, L"Установка НДС");
    if (!prompt)
        return;
    const struct {
        HWND field;
        const char* name;
    } fields[] = {{session.Control(IDC_EDIT1), "Edit1"},
                  {session.Control(IDC_EDIT2), "Edit2"},
                  {GetDlgItem(prompt, IDC_PROMPTEDIT), "the prompt's field"}};
    for (const auto& field : fields) {
        std::string wrong;
        for (Place place : {Place::First, Place::Middle, Place::Last}) {
            for (int byte = 1; byte < 256 && session.program.Running(); ++byte) {
                const std::wstring text = FromAnsi(SelectionBytes(static_cast<uint8_t>(byte), place));
                PasteInto(field.field, text);
                const std::wstring shown = TextOf(field.field);
                if (shown != text && shown != text.substr(0, text.find_first_of(L"\r\n")))
                    wrong += " " + std::to_string(byte);
            }
        }
        Check(session.program.Running() && wrong.empty(), std::string(field.name) + " shows every character pasted" +
                                                              (wrong.empty() ? "" : " (not the bytes" + wrong + ")"));
    }
    PostMessageW(prompt, WM_COMMAND, IDCANCEL, 0);
    Check(WaitForWindowGone(prompt), "the prompt closes");
    if (session.program.Running())
        session.Close();
}

// Keys sent as another program sends them (SendInput) to the window in
// front: each pressed and released.
void SendKeys(std::initializer_list<WORD> keys)
{
    std::vector<INPUT> inputs;
    for (WORD key : keys) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        inputs.push_back(input);
        input.ki.dwFlags = KEYEVENTF_KEYUP;
        inputs.push_back(input);
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    Sleep(200);
}

// The keys that type the text, as xdotool names them; BackSpace for none
// (the prompt's text is selected, so it empties the field).
std::string KeyNames(const std::string& text)
{
    if (text.empty())
        return "BackSpace";
    std::string keys;
    for (char c : text) {
        const std::string name = c == ','   ? "comma"
                                 : c == '.' ? "period"
                                 : c == ' ' ? "space"
                                 : c == '-' ? "minus"
                                 : c == '+' ? "plus"
                                            : std::string(1, c);
        keys += (keys.empty() ? "" : " ") + name;
    }
    return keys;
}

// The rate prompt with texts typed on the real keyboard, through the table
// of the rate rule's own test: the same warnings, the same texts offered by
// each prompt, the same rate afterwards (offered by the next prompt).
void RatePromptKeysScenario(const Context& context)
{
    WriteFile(context.folder + L"/Saved.dat", "18.5");
    Session session;
    if (!session.Open(context))
        return;
    HWND toolBar = session.Control(IDC_TOOLBAR1);
    auto openPrompt = [&] {
        ClickToolButton(toolBar, 0);
        return WaitForWindow(session.program, L"Установка НДС");
    };
    for (const velmora::testing::RateEntry& entry : velmora::testing::RateEntries()) {
        const std::string what = std::string("\"") + entry.typed + "\"";
        HWND prompt = openPrompt();
        if (!prompt)
            return;
        std::vector<std::string> offered{Utf8(TextOf(GetDlgItem(prompt, IDC_PROMPTEDIT)))};
        StrikeKeys(context, prompt, KeyNames(entry.typed) + " Return");
        for (const std::string& warning : entry.warnings)
            AnswerMessageBox(session.program, L"Внимание!", Wide(warning));
        if (!entry.warnings.empty()) {
            if (!(prompt = WaitForWindow(session.program, L"Установка НДС")))
                return;
            offered.push_back(Utf8(TextOf(GetDlgItem(prompt, IDC_PROMPTEDIT))));
            StrikeKeys(context, prompt, "7 Return");
        }
        Check(WaitForWindowGone(prompt), what + ": the prompt closes");
        std::string said;
        for (const std::string& text : offered)
            said += " \"" + text + "\"";
        Check(offered == entry.defaults,
              what + ": the prompts offer what the rule's test says (they offer" + said + ")");

        if (!(prompt = openPrompt()))
            return;
        CheckText(TextOf(GetDlgItem(prompt, IDC_PROMPTEDIT)), Wide(velmora::RateDefaultText(entry.rate)),
                  what + ": the rate afterwards");
        StrikeKeys(context, prompt, "1 8 comma 5 Return");
        Check(WaitForWindowGone(prompt), what + ": the prompt closes at 18,5");
    }
    // "12,5" from the keypad into the amount field, sent while NumLock is off.
    if (GetKeyState(VK_NUMLOCK) & 1)
        SendKeys({VK_NUMLOCK});
    Check(!(GetKeyState(VK_NUMLOCK) & 1), "NumLock is off");
    HWND edit2 = session.Control(IDC_EDIT2);
    SendMessageW(edit2, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    SetForegroundWindow(session.main);
    WaitUntil([&] { return GetForegroundWindow() == session.main && GetFocusOf(session.main) == edit2; }, 5000);
    SendKeys({VK_NUMPAD1, VK_NUMPAD2, VK_DECIMAL, VK_NUMPAD5});
    WaitUntil([&] { return TextOf(edit2).size() >= 4; }, 5000);
    CheckText(TextOf(edit2), L"12,5", "Edit2 after 12,5 from the keypad sent while NumLock is off");
    // "-5" from the numeric keypad, struck on the keyboard, and sent by a
    // program while Wine's NumLock state is off (whatever the keyboard's).
    for (const bool sent : {true, false}) {
        const std::string how = sent ? " sent while NumLock is off" : "";
        HWND prompt = openPrompt();
        if (!prompt)
            return;
        if (sent) {
            SendKeys({VK_SUBTRACT, VK_NUMPAD5, VK_RETURN});
        } else {
            StrikeKeys(context, prompt, "KP_Subtract KP_5 Return");
        }
        AnswerMessageBox(session.program, L"Внимание!", Wide(velmora::testing::kRateNotPositive));
        if (!(prompt = WaitForWindow(session.program, L"Установка НДС")))
            return;
        CheckText(TextOf(GetDlgItem(prompt, IDC_PROMPTEDIT)), L"-5", "the prompt after -5 from the keypad" + how);
        StrikeKeys(context, prompt, "7 Return");
        Check(WaitForWindowGone(prompt), "the prompt closes at 7");
    }
    session.Close();
}

// Neither Word nor Excel runs: "velmora.exe w" says so and ends; in the
// window both deliveries say so and leave the whole rubles in Edit1. The page
// switch carries the amount over, and Enter on "Кратко" runs "Прописью". The
// pages switch from the real keyboard, and Enter presses the result dialog's
// focused button.
void NoOfficeScenario(const Context& context)
{
    Program wordMode = Start(Quoted(context.velmora) + L" w", context.folder);
    AnswerMessageBox(wordMode, L"Ошибка", L"Нет загруженного документа MS Word.");
    AnswerMessageBox(wordMode, L"Velmora", L"Operation aborted.");
    Check(WaitForExit(wordMode) == 0, "velmora.exe w without Word ends with exit status 0");

    Session session;
    if (!session.Open(context))
        return;
    HWND result = session.ConvertOnFullPage(L"1234.5");
    if (!result)
        return;
    Click(GetDlgItem(result, IDC_BITBTN1));
    AnswerMessageBox(session.program, L"Ошибка", L"Нет загруженного документа MS Word.");
    CheckText(TextOf(session.Control(IDC_EDIT1)), L"1456", "Edit1 after the failed attach to Word");
    PressEnter(session.Control(IDC_EDIT2));
    result = WaitForWindow(session.program, kResultCaption);
    if (!result)
        return;
    Click(GetDlgItem(result, IDC_BITBTN2));
    AnswerMessageBox(session.program, L"Ошибка", L"Нет загруженного документа MS Excel.");

    // From the keyboard: Ctrl+Tab to "Кратко", Enter there; in the result
    // dialog Tab and Enter press "В Excel".
    HWND pages = session.Control(IDC_PAGECONTROL1);
    HWND edit1 = session.Control(IDC_EDIT1);
    HWND edit2 = session.Control(IDC_EDIT2);
    auto pageShown = [&](int index) {
        return WaitUntil(
            [&] {
                return SendMessageW(pages, TCM_GETCURSEL, 0, 0) == index &&
                       IsWindowVisible(index == 0 ? edit1 : edit2) != FALSE &&
                       GetFocusOf(session.main) == (index == 0 ? edit1 : edit2);
            },
            5000);
    };
    StrikeKeys(context, session.main, "ctrl+Tab");
    Check(pageShown(0), "Ctrl+Tab shows the page \"Кратко\" with the focus in Edit1");
    CheckText(TextOf(edit1), L"1234,5", "Edit1 after the page switch");
    StrikeKeys(context, session.main, "Return");
    result = WaitForWindow(session.program, kResultCaption);
    if (!result)
        return;
    CheckText(TextOf(GetDlgItem(result, IDC_MEMO1)),
              L"1 234,50 руб. (Одна тысяча двести тридцать четыре рубля, 50 коп.)",
              "Memo1 after Enter on \"Кратко\"");
    StrikeKeys(context, result, "Tab");
    Check(WaitUntil([&] { return GetFocusOf(result) == GetDlgItem(result, IDC_BITBTN2); }, 5000),
          "Tab moves the focus to \"В Excel\"");
    StrikeKeys(context, result, "Return");
    AnswerMessageBox(session.program, L"Ошибка", L"Нет загруженного документа MS Excel.");
    Check(WaitForWindowGone(result), "Enter pressed the focused \"В Excel\"");

    // Ctrl+Shift+Tab back to "Полностью"; Shift+Tab past the tool bar to the
    // tabs, and the left arrow there to "Кратко".
    StrikeKeys(context, session.main, "ctrl+shift+Tab");
    Check(pageShown(1), "Ctrl+Shift+Tab shows the page \"Полностью\" with the focus in Edit2");
    StrikeKeys(context, session.main, "shift+Tab shift+Tab");
    Check(WaitUntil([&] { return GetFocusOf(session.main) == pages; }, 5000), "Shift+Tab twice focuses the tabs");
    StrikeKeys(context, session.main, "Left");
    Check(pageShown(0), "the left arrow on the tabs shows the page \"Кратко\"");
    StrikeKeys(context, session.main, "shift+Tab shift+Tab Right");
    Check(pageShown(1), "the right arrow on the tabs shows the page \"Полностью\"");
    StrikeKeys(context, session.main, "ctrl+Tab");
    Check(pageShown(0), "Ctrl+Tab from the last page shows the first");

    PressEnter(edit1);
    result = WaitForWindow(session.program, kResultCaption);
    if (!result)
        return;
    PostMessageW(result, WM_CLOSE, 0, 0);
    Check(WaitForWindowGone(result), "the result dialog closes from its title bar");
    session.Close();
    const std::string saved = ReadFile(context.folder + L"/Saved.dat");
    Check(saved == "18", "Saved.dat holds the default rate 18 (it holds \"" + saved + "\")");
}

std::string ResourceText(HMODULE module, LPCWSTR name, LPCWSTR type)
{
    HRSRC found = FindResourceW(module, name, type);
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    if (!loaded)
        return {};
    return std::string(static_cast<const char*>(LockResource(loaded)), SizeofResource(module, found));
}

// The program file carries its manifest (Common Controls 6, per-monitor DPI
// awareness), its icon and its forms. Needs no screen.
void ResourcesScenario(const Context& context)
{
    HMODULE program = LoadLibraryExW(context.velmora.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    Check(program != nullptr, "velmora.exe loads as a data file");
    if (!program)
        return;
    const std::string manifest = ResourceText(program, MAKEINTRESOURCEW(1), RT_MANIFEST);
    Check(Contains(manifest, "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""),
          "the manifest asks for Common Controls 6");
    Check(Contains(manifest, ">PerMonitorV2<") && Contains(manifest, ">true/pm<"),
          "the manifest declares per-monitor DPI awareness");
    for (int icon : {IDI_VELMORA, IDI_COPY, IDI_CUT, IDI_PASTE, IDI_UNDO, IDI_PIN_UP, IDI_PIN_DOWN, IDI_VAT,
                     IDI_ABOUT, IDI_WORD, IDI_EXCEL, IDI_CLIPBOARD})
        Check(FindResourceW(program, MAKEINTRESOURCEW(icon), RT_GROUP_ICON) != nullptr,
              "the icon " + std::to_string(icon) + " is in the program file");
    for (int form : {IDD_TFMAIN, IDD_TFORM1, IDD_TABOUTBOX, IDD_INPUTBOX})
        Check(FindResourceW(program, MAKEINTRESOURCEW(form), RT_DIALOG) != nullptr,
              "the form " + std::to_string(form) + " is in the program file");
    FreeLibrary(program);
}

// The DPI of the screen that programs started from now on see.
void SetScreenDpi(DWORD dpi)
{
    HKEY desktop = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0, KEY_SET_VALUE, nullptr, &desktop,
                        nullptr) != ERROR_SUCCESS)
        return;
    RegSetValueExW(desktop, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof dpi);
    RegCloseKey(desktop);
}

// At 144 DPI the forms grow with the dialog font, the pictures with the DPI.
void HighDpiScenario(const Context& context)
{
    Session session;
    if (!session.Open(context))
        return;
    RECT client{};
    GetClientRect(session.main, &client);
    Check(client.right >= 281 * 3 / 2 - 15 && client.right <= 281 * 3 / 2 + 15,
          "the main window is about 1.5 times 281 pixels wide (it is " + std::to_string(client.right) + ")");
    Check(client.bottom >= 156 * 3 / 2 - 1 && client.bottom <= 156 * 3 / 2 + 15,
          "the main window is at least 1.5 times 156 pixels high (it is " + std::to_string(client.bottom) + ")");
    const LRESULT buttonSize = SendMessageW(session.Control(IDC_TOOLBAR1), TB_GETBUTTONSIZE, 0, 0);
    Check(LOWORD(buttonSize) == 48 && HIWORD(buttonSize) == 36, "the tool buttons are 48 x 36 pixels (they are " +
                                                                    std::to_string(LOWORD(buttonSize)) + " x " +
                                                                    std::to_string(HIWORD(buttonSize)) + ")");
    HWND result = session.ConvertOnFullPage(L"1");
    if (!result)
        return;
    RECT button{};
    GetWindowRect(GetDlgItem(result, IDC_BITBTN1), &button);
    Check(button.right - button.left >= 73 * 3 / 2 - 8, "the result dialog's buttons grow too");
    PostMessageW(result, WM_COMMAND, IDCANCEL, 0);
    Check(WaitForWindowGone(result), "the result dialog closes");
    session.Close();
}

// The texts Windows' accessibility proxies read out: a control's window
// text, a field's label as the control before it in the tab order, and
// (below) a tool button's hint and a tab's caption.
void CheckTexts(HWND dialog, const std::vector<std::pair<int, std::wstring>>& controls, const std::string& where)
{
    for (const auto& [id, text] : controls)
        CheckText(TextOf(GetDlgItem(dialog, id)), text, where + ": the text of control " + std::to_string(id));
}

void CheckLabelBefore(HWND field, const std::wstring& label, const std::string& what)
{
    HWND before = GetWindow(field, GW_HWNDPREV);
    Check(before && IsOfClass(before, L"Static"), what + " follows a label in the tab order");
    if (before)
        CheckText(TextOf(before), label, what + "'s label");
}

// Asks a control of velmora.exe a question whose structure and answer
// must lie in velmora.exe's own memory, as a screen reader asks it: ask(remote
// copy of question) sends the message; the text the control left in the
// room that the question's member room points to comes back.
template <typename Question>
std::wstring AskInProgramMemory(const Program& program, Question question, wchar_t* Question::*room,
                                const std::function<void(Question*)>& ask)
{
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, program.Id());
    if (!process)
        return L"<not asked>";
    struct Block {
        Question question;
        wchar_t text[80];
    };
    auto* remote = static_cast<Block*>(VirtualAllocEx(process, nullptr, sizeof(Block), MEM_COMMIT, PAGE_READWRITE));
    std::wstring answer = L"<unread>";
    Block local{};
    local.question = question;
    if (remote) {
        local.question.*room = remote->text;
        if (WriteProcessMemory(process, remote, &local, sizeof local, nullptr)) {
            ask(&remote->question);
            if (ReadProcessMemory(process, remote, &local, sizeof local, nullptr)) {
                local.text[std::size(local.text) - 1] = L'\0';
                answer = local.text;
            }
        }
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    }
    CloseHandle(process);
    return answer;
}

// A tool button's hint as a screen reader asks for it: TTM_GETTEXTW to the
// tool bar's hint window (the hint comes from the tool bar's owner).
std::wstring ToolButtonHint(const Program& program, HWND toolBar, UINT id)
{
    HWND hints = reinterpret_cast<HWND>(SendMessageW(toolBar, TB_GETTOOLTIPS, 0, 0));
    if (!hints)
        return L"<no hint window>";
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = toolBar;
    tool.uId = id;
    return AskInProgramMemory<TTTOOLINFOW>(program, tool, &TTTOOLINFOW::lpszText, [&](TTTOOLINFOW* remote) {
        SendMessageW(hints, TTM_GETTEXTW, 80, reinterpret_cast<LPARAM>(remote));
    });
}

// A tab's caption as a screen reader asks for it: TCM_GETITEMW.
std::wstring TabText(const Program& program, HWND pageControl, int index)
{
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.cchTextMax = 80;
    return AskInProgramMemory<TCITEMW>(program, item, &TCITEMW::pszText, [&](TCITEMW* remote) {
        SendMessageW(pageControl, TCM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(remote));
    });
}

// The whole window program from the keyboard, with keys struck on the real
// keyboard: Tab in the form's order, the tool bar's arrows, each tool
// button, the rate prompt left by Esc after a refused 0, the fields' menu by
// Shift+F10 and the Menu key, a conversion and the result dialog's buttons.
// On the way, the texts the accessibility proxies read.
void KeyboardScenario(const Context& context)
{
    WriteFile(context.folder + L"/Saved.dat", "20");
    Session session;
    if (!session.Open(context))
        return;
    HWND main = session.main;
    HWND edit2 = session.Control(IDC_EDIT2);
    HWND toolBar = session.Control(IDC_TOOLBAR1);
    const bool focused = WaitUntil([&] { return GetFocusOf(main) == edit2; }, 5000);
    Check(focused, "Edit2 has the focus at the start");
    if (!focused)
        return;
    CheckTexts(main, {{IDC_BUTTON3, L"Цена"}, {IDC_BUTTON2, L"Цена вкл. НДС"}, {IDC_BUTTON1, L"Прописью"}},
               "the main window");
    CheckLabelBefore(edit2, L"Введите данные:", "Edit2");
    const std::vector<std::pair<UINT, std::wstring>> hints = {
        {IDC_SETNDS, L"Установка НДС"}, {IDC_TOOLBUTTON1, L"Поверх всех окон"}, {IDC_ABOUT, L"О программе"}};
    for (const auto& [id, hint] : hints)
        CheckText(ToolButtonHint(session.program, toolBar, id), hint,
                  "the hint of tool button " + std::to_string(id));
    CheckText(TabText(session.program, session.Control(IDC_PAGECONTROL1), 0), L"Кратко", "the first tab");
    CheckText(TabText(session.program, session.Control(IDC_PAGECONTROL1), 1), L"Полностью", "the second tab");

    // Tab and Shift+Tab in the form's order.
    auto focusAfter = [&](const std::string& keys) {
        StrikeKeys(context, main, keys);
        Sleep(150);
        return GetFocusOf(main);
    };
    const std::vector<std::pair<HWND, const char*>> order = {
        {session.Control(IDC_BUTTON3), "\"Цена\""},
        {session.Control(IDC_BUTTON2), "\"Цена вкл. НДС\""},
        {session.Control(IDC_PAGECONTROL1), "the tabs"},
        {toolBar, "the tool bar"},
        {edit2, "Edit2"},
    };
    for (const auto& [control, name] : order)
        Check(focusAfter("Tab") == control, std::string("Tab reaches ") + name);
    Check(focusAfter("shift+Tab") == toolBar, "Shift+Tab goes back to the tool bar");

    // The arrows stay within the tool bar, round from one end to the other.
    auto hotAfter = [&](const std::string& keys) {
        StrikeKeys(context, main, keys);
        Sleep(150);
        Check(GetFocusOf(main) == toolBar, keys + " keeps the focus on the tool bar");
        return static_cast<int>(SendMessageW(toolBar, TB_GETHOTITEM, 0, 0));
    };
    Check(SendMessageW(toolBar, TB_GETHOTITEM, 0, 0) == 0, "the tool bar's first button is marked");
    Check(hotAfter("Right") == 1, "Right marks \"Поверх всех окон\"");
    Check(hotAfter("Right") == 2, "Right marks \"О программе\"");
    Check(hotAfter("Right") == 0, "Right goes round to \"Установка НДС\"");
    Check(hotAfter("Left") == 2, "Left goes round to \"О программе\"");

    // "О программе" by Enter, closed by Enter.
    StrikeKeys(context, main, "Return");
    HWND about = WaitForWindow(session.program, L"О программе");
    if (!about)
        return;
    Check(WaitUntil([&] { return GetFocusOf(about) == GetDlgItem(about, IDOK); }, 5000),
          "OK has the About box's focus");
    CheckTexts(about, {{IDC_PRODUCTNAME, L"Velmora"}, {IDC_VERSION, L"Версия 1.6"}, {IDOK, L"OK"}}, "the About box");
    StrikeKeys(context, about, "Return");
    Check(WaitForWindowGone(about), "Enter closes the About box");
    Check(WaitUntil([&] { return GetFocusOf(main) == toolBar; }, 5000), "the focus is back on the tool bar");

    // "Поверх всех окон" by Space, on and off.
    Check(hotAfter("Left") == 1, "Left marks \"Поверх всех окон\"");
    StrikeKeys(context, main, "space");
    Check(WaitUntil([&] { return (GetWindowLongW(main, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }, 5000),
          "Space on \"Поверх всех окон\" puts the window on top");
    Check(SendMessageW(toolBar, TB_ISBUTTONCHECKED, IDC_TOOLBUTTON1, 0) != 0, "\"Поверх всех окон\" is down");
    StrikeKeys(context, main, "space");
    Check(WaitUntil([&] { return (GetWindowLongW(main, GWL_EXSTYLE) & WS_EX_TOPMOST) == 0; }, 5000),
          "Space again makes it an ordinary window");

    // "Установка НДС": a refused 0, then Esc leaves with the rate as it was.
    Check(hotAfter("Home") == 0, "Home marks \"Установка НДС\"");
    StrikeKeys(context, main, "space");
    HWND prompt = WaitForWindow(session.program, L"Установка НДС");
    if (!prompt)
        return;
    HWND promptEdit = GetDlgItem(prompt, IDC_PROMPTEDIT);
    CheckText(TextOf(GetDlgItem(prompt, IDC_PROMPTLINE)), L"Введите НДС", "the prompt line");
    CheckLabelBefore(promptEdit, L"Введите НДС", "the prompt's field");
    CheckTexts(prompt, {{IDOK, L"OK"}, {IDCANCEL, L"Cancel"}}, "the rate prompt");
    Check(WaitUntil([&] { return GetFocusOf(prompt) == promptEdit; }, 5000), "the prompt's field has the focus");
    StrikeKeys(context, prompt, "0 Return");
    HWND warning = WaitForWindow(session.program, L"Внимание!", kDialogClass);
    if (!warning)
        return;
    std::vector<std::wstring> said;
    EnumChildWindows(warning, CollectStaticText, reinterpret_cast<LPARAM>(&said));
    Check(std::find(said.begin(), said.end(), L"Процентная ставка НДС должна быть больше нуля.") != said.end(),
          "the warning about a rate of 0");
    StrikeKeys(context, warning, "Return");
    Check(WaitForWindowGone(warning), "Enter closes the warning");
    prompt = WaitForWindow(session.program, L"Установка НДС");
    if (!prompt)
        return;
    CheckText(TextOf(GetDlgItem(prompt, IDC_PROMPTEDIT)), L"0", "the refused rate is offered again");
    StrikeKeys(context, prompt, "Escape");
    Check(WaitForWindowGone(prompt), "Esc closes the prompt after the refused 0");
    Sleep(500);
    Check(FindProgramWindow(session.program, L"Внимание!", kDialogClass) == nullptr, "no warning after Esc");
    Check(FindProgramWindow(session.program, L"Установка НДС") == nullptr, "the prompt stays closed after Esc");

    // Into the field; its menu by Shift+F10 and by the Menu key.
    Check(focusAfter("Tab") == edit2, "Tab goes from the tool bar to Edit2");
    for (const char* keys : {"shift+F10", "Menu"}) {
        StrikeKeys(context, main, keys);
        HWND menu = nullptr;
        WaitUntil([&] { return (menu = FindProgramWindowOfClass(session.program, L"#32768")) != nullptr; }, 5000);
        Check(menu != nullptr, std::string(keys) + " opens the fields' menu");
        if (menu) {
            StrikeKeys(context, main, "Escape");
            Check(WaitForWindowGone(menu), std::string("Esc closes the menu opened by ") + keys);
        }
    }

    // A conversion at the rate kept, and the result dialog's buttons in tab order.
    StrikeKeys(context, main, "1 0 0 Return");
    HWND result = WaitForWindow(session.program, kResultCaption);
    if (!result)
        return;
    CheckText(TextOf(GetDlgItem(result, IDC_MEMO1)),
              L"100,00 руб., НДС- 20,00 руб., итого 120,00 руб. (Сто двадцать рублей, 00 коп.)",
              "Memo1 at the rate kept through Esc");
    CheckTexts(result,
               {{IDC_BITBTN1, L"В Word"},
                {IDC_BITBTN2, L"В Excel"},
                {IDC_BITBTN4, L"В буфер обмена"},
                {IDC_BITBTN3, L"Отмена"}},
               "the result dialog");
    Check(WaitUntil([&] { return GetFocusOf(result) == GetDlgItem(result, IDC_BITBTN1); }, 5000),
          "\"В Word\" has the result dialog's focus");
    for (int id : {IDC_BITBTN2, IDC_BITBTN4, IDC_BITBTN3}) {
        StrikeKeys(context, result, "Tab");
        Check(WaitUntil([&] { return GetFocusOf(result) == GetDlgItem(result, id); }, 3000),
              "Tab reaches button " + std::to_string(id));
    }
    velmora::testing::PutUnicodeTextOnClipboard(L"прежний текст");
    StrikeKeys(context, result, "shift+Tab Return");
    Check(WaitForWindowGone(result), "Enter on \"В буфер обмена\" closes the result dialog");
    WaitUntil([&] { return ClipboardText() != L"прежний текст"; }, 5000);
    CheckText(ClipboardText(), L"100,00 руб., НДС- 20,00 руб., итого 120,00 руб. (Сто двадцать рублей, 00 коп.)",
              "the clipboard after Enter on \"В буфер обмена\"");

    // Ctrl+Tab to the other page, whose field takes the focus.
    StrikeKeys(context, main, "ctrl+Tab");
    Check(WaitUntil([&] { return GetFocusOf(main) == session.Control(IDC_EDIT1); }, 5000),
          "Ctrl+Tab shows \"Кратко\" with the focus on Edit1");
    Check(focusAfter("Tab") == session.Control(IDC_BUTTON1), "Tab reaches \"Прописью\"");
    Check(focusAfter("Tab") == session.Control(IDC_PAGECONTROL1), "Tab goes from \"Прописью\" to the tabs");
    Check(focusAfter("Tab") == toolBar, "and on to the tool bar");

    session.Close();
    const std::string saved = ReadFile(context.folder + L"/Saved.dat");
    Check(saved == "20", "Saved.dat keeps 20 after Esc in the prompt (it holds \"" + saved + "\")");
}

int RunScenario(const std::wstring& name, const Context& context)
{
    if (name == L"resources") {
        ResourcesScenario(context);
        return g_failures == 0 ? 0 : 1;
    }
    if (name == L"main-window")
        MainWindowScenario(context);
    else if (name == L"office-word")
        OfficeWordScenario(context);
    else if (name == L"office-word-busy")
        OfficeWordBusyScenario(context);
    else if (name == L"office-word-wait")
        OfficeWordWaitScenario(context);
    else if (name == L"office-excel")
        OfficeExcelScenario(context);
    else if (name == L"office-write-fails")
        OfficeWriteFailsScenario(context);
    else if (name == L"office-started-later")
        OfficeStartedLaterScenario(context);
    else if (name == L"office-close-while-busy")
        CloseDuringBusyPromptScenario(context);
    else if (name == L"word-mode")
        WordModeScenario(context, true);
    else if (name == L"word-mode-refused")
        WordModeScenario(context, false);
    else if (name == L"word-mode-code-page-first")
        WordModeCodePageScenario(context, Place::First);
    else if (name == L"word-mode-code-page-middle")
        WordModeCodePageScenario(context, Place::Middle);
    else if (name == L"word-mode-code-page-last")
        WordModeCodePageScenario(context, Place::Last);
    else if (name == L"rate-prompt-keys")
        RatePromptKeysScenario(context);
    else if (name == L"fields-code-page")
        FieldsCodePageScenario(context);
    else if (name == L"no-office")
        NoOfficeScenario(context);
    else if (name == L"high-dpi")
        HighDpiScenario(context);
    else if (name == L"keyboard")
        KeyboardScenario(context);
    else {
        Check(false, "known scenario " + Utf8(name));
    }
    return g_failures == 0 ? 0 : 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: velmora_test_win_ui_driver SCENARIO VELMORA.EXE FOLDER\n");
        return 2;
    }
    g_job = CreateJobObjectW(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    SetInformationJobObject(g_job, JobObjectExtendedLimitInformation, &limits, sizeof limits);

    wchar_t self[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring driverFolder(self, length);
    driverFolder = driverFolder.substr(0, driverFolder.find_last_of(L"\\/"));

    const Context context{argv[2], argv[3], driverFolder};
    const std::wstring scenario = argv[1];
    // The X prefix is shared by the scenarios: each sets the DPI it needs.
    if (scenario != L"resources")
        SetScreenDpi(scenario == L"high-dpi" ? 144 : 96);
    const int status = RunScenario(scenario, context);
    if (scenario == L"high-dpi")
        SetScreenDpi(96);
    std::printf("%d checks failed\n", g_failures);
    CloseHandle(g_job);  // ends what is still running
    return status;
}
