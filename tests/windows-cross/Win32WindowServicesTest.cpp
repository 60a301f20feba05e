// The Win32 window services on real top-level windows, and the walk that
// closes the Word window with them.
#include "delivery/office/CloseWordWindow.h"
#include "delivery/office/ExcelDelivery.h"
#include "platform/windows/win32/Win32WindowServices.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace velmora {
namespace {

// Handles in the order their WM_CLOSE arrived. The list sits at namespace scope because the window
// procedure is given no fixture pointer, and SetUp empties it so that one test's closes do not
// count in the next.
std::vector<HWND> g_closed;

LRESULT CALLBACK RecordingWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The handle is recorded before the window goes. DestroyWindow makes IsWindow false for it, so
    // TearDown passes over a window that a test has closed.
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
            // SetWindowPos takes the window that is to stand in front, so passing the last one
            // stacked puts the new window directly below it. Only the first goes to HWND_TOP.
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
        // The desktop holds windows of other programs too, so only ids made by this test are kept.
        // The walk starts below windows[0], whose caption is therefore not expected.
        if (std::find_if(windows.begin(), windows.end(), [at](HWND w) { return Id(w) == at; }) != windows.end())
            captions.push_back(services.Caption(at, 127));
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"Документ - Microsoft Word", "MICROSOFT WORD"}));
}

TEST_F(TopLevelWindows, CaptionIsCutToTheBuffer)
{
    const auto windows = Stack({std::wstring(200, L'Ж')});
    // The limit counts characters, not bytes: 127 letters of two UTF-8 bytes each come back as 254
    // bytes.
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
    // The walk starts at windows[1], so the match above it is not seen. Indexes 2 and 3 only
    // contain the words, index 4 matches as a whole caption in capitals, and index 5 stays open
    // because one close ends the walk.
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

TEST(Win32KeyEvents, ExcelClosingKeysLeaveNoKeyDown)
{
    Win32WindowServices services;
    SendExcelClosingKeys(services);
    services.Beep();
    // The bit 0x8000 tells that the key is down at this moment. A key sent down without its key up
    // would stay held for whatever program takes input next.
    for (int key : {VK_MENU, VK_ESCAPE, VK_F4})
        EXPECT_EQ(GetAsyncKeyState(key) & 0x8000, 0) << key;
}

TEST(Win32KeyEvents, KeyDownIsSeenUntilItsKeyUp)
{
    Win32WindowServices services;
    services.SendKeyEvent(kVkF4, KeyEventKind::Down);
    EXPECT_NE(GetAsyncKeyState(VK_F4) & 0x8000, 0);
    services.SendKeyEvent(kVkF4, KeyEventKind::Up);
    EXPECT_EQ(GetAsyncKeyState(VK_F4) & 0x8000, 0);
}

}  // namespace
}  // namespace velmora
