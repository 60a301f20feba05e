// The Win32 window services on real top-level windows, and the closing steps
// of the deliveries with them.
#include "delivery/CloseSpreadsheetWindow.h"
#include "delivery/CloseWordWindow.h"
#include "platform/window_services/win32/Win32WindowServices.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace velmora {
namespace {

std::vector<HWND> g_closed;

LRESULT CALLBACK RecordingWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE) {
        g_closed.push_back(window);
        DestroyWindow(window);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

WindowId Id(HWND window)
{
    return static_cast<WindowId>(reinterpret_cast<uintptr_t>(window));
}

// Hidden top-level windows stacked in the order given, the first on top.
class TopLevelWindows : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = RecordingWindowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kClassName;
        RegisterClassW(&windowClass);
    }

    void SetUp() override { g_closed.clear(); }

    void TearDown() override
    {
        for (HWND window : m_windows) {
            if (IsWindow(window))
                DestroyWindow(window);
        }
    }

    std::vector<HWND> Stack(const std::vector<std::wstring>& captions)
    {
        std::vector<HWND> stacked;
        for (const std::wstring& caption : captions) {
            HWND window = CreateWindowExW(0, kClassName, caption.c_str(), WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
                                          nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
            EXPECT_NE(window, nullptr);
            HWND above = stacked.empty() ? HWND_TOP : stacked.back();
            SetWindowPos(window, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            stacked.push_back(window);
            m_windows.push_back(window);
        }
        return stacked;
    }

    Win32WindowServices services;

private:
    static constexpr const wchar_t* kClassName = L"VelmoraTestWindow";
    std::vector<HWND> m_windows;
};

TEST_F(TopLevelWindows, WalkDownGivesTheWindowsBelowInOrderWithTheirCaptions)
{
    const auto windows = Stack({L"Главное окно", L"Документ - Microsoft Word", L"MICROSOFT WORD"});
    std::vector<std::string> captions;
    for (WindowId at = services.NextWindowBelow(Id(windows[0])); at != 0; at = services.NextWindowBelow(at)) {
        if (std::find_if(windows.begin(), windows.end(), [at](HWND w) { return Id(w) == at; }) != windows.end())
            captions.push_back(services.Caption(at, 127));
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"Документ - Microsoft Word", "MICROSOFT WORD"}));
}

TEST_F(TopLevelWindows, TheOwningProcessOfAWindow)
{
    const auto windows = Stack({L"Книга1"});
    EXPECT_EQ(services.ProcessOf(Id(windows[0])), GetCurrentProcessId());
    EXPECT_EQ(services.ProcessOf(0), 0u);
}

TEST_F(TopLevelWindows, CaptionIsCutToTheBuffer)
{
    const auto windows = Stack({std::wstring(200, L'Ж')});
    EXPECT_EQ(services.Caption(Id(windows[0]), 127), [] {
        std::string cut;
        for (int i = 0; i < 127; ++i)
            cut += "Ж";
        return cut;
    }());
    EXPECT_EQ(services.Caption(0, 127), "");
}

TEST_F(TopLevelWindows, OnlyTheFirstWordWindowBelowTheMainWindowIsClosed)
{
    const auto windows = Stack({L"Microsoft Word", L"Velmora", L"Документ - Microsoft Word", L"Microsoft Word 2003",
                                L"MICROSOFT WORD", L"Microsoft Word"});
    CloseWordWindow(services, Id(windows[1]));
    // Sent, not posted: handled before CloseWordWindow returns.
    EXPECT_EQ(g_closed, std::vector<HWND>{windows[4]});
    EXPECT_TRUE(IsWindow(windows[0]));
    EXPECT_TRUE(IsWindow(windows[5]));
}

TEST_F(TopLevelWindows, NoWordWindowBelowClosesNothing)
{
    const auto windows = Stack({L"Microsoft Word", L"Velmora", L"Документ - Microsoft Word"});
    CloseWordWindow(services, Id(windows[1]));
    EXPECT_TRUE(g_closed.empty());
}

// Shown, and stacked again in the order given (showing may restack).
void ShowInOrder(const std::vector<HWND>& windows)
{
    for (size_t i = 0; i < windows.size(); ++i) {
        ShowWindow(windows[i], SW_SHOWNOACTIVATE);
        SetWindowPos(windows[i], i == 0 ? HWND_TOP : windows[i - 1], 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

void PumpMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

TEST_F(TopLevelWindows, LowerAndTheCloseRequestActOnThatWindowOnly)
{
    const auto windows = Stack({L"Velmora", L"Блокнот", L"Книга1"});
    ShowInOrder(windows);
    EXPECT_TRUE(services.IsOpen(Id(windows[2])));

    services.Lower(Id(windows[0]));
    std::vector<HWND> below;
    for (HWND at = GetWindow(windows[1], GW_HWNDNEXT); at; at = GetWindow(at, GW_HWNDNEXT)) {
        if (std::find(windows.begin(), windows.end(), at) != windows.end())
            below.push_back(at);
    }
    EXPECT_EQ(below, (std::vector<HWND>{windows[2], windows[0]}));

    services.RequestClose(Id(windows[2]));
    // Posted, not sent: handled once the messages are pumped.
    EXPECT_TRUE(g_closed.empty());
    PumpMessages();
    EXPECT_EQ(g_closed, std::vector<HWND>{windows[2]});
    EXPECT_FALSE(services.IsOpen(Id(windows[2])));
    EXPECT_TRUE(services.IsOpen(Id(windows[1])));
    EXPECT_FALSE(services.IsOpen(0));
}

// The spreadsheet's closing step with our window in front: the
// spreadsheet's window is closed by its handle, ours and a bystander's stay.
TEST_F(TopLevelWindows, TheSpreadsheetsClosingStepClosesItsWindowOnly)
{
    const auto windows = Stack({L"Orlinex Velmora", L"Книга1 - Excel", L"Блокнот"});
    ShowInOrder(windows);
    SetForegroundWindow(windows[0]);

    CloseSpreadsheetWindow(services, Id(windows[0]), Id(windows[1]));
    PumpMessages();

    EXPECT_EQ(g_closed, std::vector<HWND>{windows[1]});
    EXPECT_TRUE(services.IsOpen(Id(windows[0])));
    EXPECT_TRUE(services.IsOpen(Id(windows[2])));
}

}  // namespace
}  // namespace velmora
