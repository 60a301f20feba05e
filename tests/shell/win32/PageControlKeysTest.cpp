// The main window's keys for its pages, on real windows: Ctrl+Tab and
// Ctrl+Shift+Tab anywhere in the window (round), the arrows only on the tabs
// (stopping at the ends), nothing elsewhere.
#include "PageControlKeys.h"

#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace velmora::win32 {
namespace {

// Runs PageKeyOf over a table of cases, each one key message with the modifier state, target
// window and current page it meets. The fixture builds a main window with a tab control and an
// edit field in it, plus a separate top-level window, anew for each case. The test selects the
// page, sets the thread's key state and fills in a MSG by hand. That message is never dispatched,
// so only the returned taken and page are judged.
enum class Target { Window, Field, Tabs, OtherWindow };

struct PageKeyCase {
    const char* name;
    UINT message;
    WPARAM key;
    bool ctrl;
    bool shift;
    Target target;
    int currentPage;
    // Separate from page, because a key can be taken without a page change: Left on page 0 expects
    // taken true and page nullopt.
    bool taken;
    std::optional<int> page;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PageKeyCase; failures then show the case's name.
void PrintTo(const PageKeyCase& c, std::ostream* out)
{
    *out << c.name;
}

// Holds the Ctrl and Shift keys down (or not) for this thread, as GetKeyState sees them.
void SetModifierKeys(bool ctrl, bool shift)
{
    BYTE keys[256] = {};
    // GetKeyState reports a key as down through the high bit, 0x80; the other entries stay zero,
    // so those keys are up.
    keys[VK_CONTROL] = ctrl ? 0x80 : 0;
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    ASSERT_TRUE(SetKeyboardState(keys));
}

class PageKeys : public ::testing::TestWithParam<PageKeyCase> {
protected:
    void SetUp() override
    {
        const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
        // Registers the tab control's window class, without which creating tabs below would fail.
        InitCommonControlsEx(&controls);
        window = CreateWindowExW(0, L"STATIC", L"main", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
        other = CreateWindowExW(0, L"STATIC", L"other", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
        tabs = CreateWindowExW(0, WC_TABCONTROLW, L"", WS_CHILD, 0, 0, 300, 30, window, nullptr, nullptr, nullptr);
        field = CreateWindowExW(0, L"EDIT", L"", WS_CHILD, 0, 40, 100, 20, window, nullptr, nullptr, nullptr);
        ASSERT_TRUE(window && other && tabs && field);
        for (const wchar_t* title : {L"Кратко", L"Полностью"}) {
            TCITEMW item{};
            item.mask = TCIF_TEXT;
            item.pszText = const_cast<wchar_t*>(title);
            // The current item count is the insertion index, so each title is appended: the first
            // becomes page 0, the second page 1.
            SendMessageW(tabs, TCM_INSERTITEMW, SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0),
                         reinterpret_cast<LPARAM>(&item));
        }
    }
    void TearDown() override
    {
        // The key state belongs to the thread and outlives the windows, so it is cleared for
        // whatever test runs next.
        SetModifierKeys(false, false);
        // Destroys the children tabs and field as well.
        DestroyWindow(window);
        DestroyWindow(other);
    }

    HWND Of(Target target) const
    {
        switch (target) {
        case Target::Window:
            return window;
        case Target::Field:
            return field;
        case Target::Tabs:
            return tabs;
        case Target::OtherWindow:
            return other;
        }
        return nullptr;
    }

    HWND window = nullptr;
    HWND other = nullptr;
    HWND tabs = nullptr;
    HWND field = nullptr;
};

TEST_P(PageKeys, TakeTheKeysOfThePagesOnly)
{
    const PageKeyCase& c = GetParam();
    SendMessageW(tabs, TCM_SETCURSEL, c.currentPage, 0);
    // Makes a case whose page was not selected fail here, before PageKeyOf is judged.
    ASSERT_EQ(SendMessageW(tabs, TCM_GETCURSEL, 0, 0), c.currentPage);
    SetModifierKeys(c.ctrl, c.shift);
    MSG message{};
    message.hwnd = Of(c.target);
    message.message = c.message;
    message.wParam = c.key;

    // The 2 must match the number of tabs SetUp inserts: going on from page 1 then wraps to 0.
    const PageKey key = PageKeyOf(message, window, tabs, 2);

    EXPECT_EQ(key.taken, c.taken);
    // An empty optional differs from page 0, so "no change" and "first page" cannot be confused.
    EXPECT_EQ(key.page, c.page);
}

// The last argument turns each case's name into part of the test name, so names must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageKeys,
    ::testing::Values(
        PageKeyCase{"CtrlTabInAFieldGoesRoundToTheFirstPage", WM_KEYDOWN, VK_TAB, true, false, Target::Field, 1, true,
                    0},
        PageKeyCase{"CtrlTabOnTheWindowItself", WM_KEYDOWN, VK_TAB, true, false, Target::Window, 0, true, 1},
        PageKeyCase{"CtrlShiftTabGoesRoundToTheLastPage", WM_KEYDOWN, VK_TAB, true, true, Target::Field, 0, true, 1},
        PageKeyCase{"CtrlTabInAnotherWindowIsNotThePages", WM_KEYDOWN, VK_TAB, true, false, Target::OtherWindow, 0,
                    false, std::nullopt},
        PageKeyCase{"TabWithoutCtrlIsTheDialogs", WM_KEYDOWN, VK_TAB, false, false, Target::Field, 0, false,
                    std::nullopt},
        PageKeyCase{"CtrlTabReleasedIsNothing", WM_KEYUP, VK_TAB, true, false, Target::Field, 0, false, std::nullopt},
        PageKeyCase{"RightOnTheTabsStepsOn", WM_KEYDOWN, VK_RIGHT, false, false, Target::Tabs, 0, true, 1},
        PageKeyCase{"UpOnTheTabsStepsBack", WM_KEYDOWN, VK_UP, false, false, Target::Tabs, 1, true, 0},
        PageKeyCase{"LeftOnTheFirstTabStopsThere", WM_KEYDOWN, VK_LEFT, false, false, Target::Tabs, 0, true,
                    std::nullopt},
        PageKeyCase{"DownOnTheLastTabStopsThere", WM_KEYDOWN, VK_DOWN, false, false, Target::Tabs, 1, true,
                    std::nullopt},
        PageKeyCase{"ArrowsInAFieldAreTheFields", WM_KEYDOWN, VK_LEFT, false, false, Target::Field, 1, false,
                    std::nullopt},
        PageKeyCase{"OtherKeysOnTheTabsAreTheirs", WM_KEYDOWN, VK_HOME, false, false, Target::Tabs, 1, false,
                    std::nullopt}),
    [](const ::testing::TestParamInfo<PageKeyCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora::win32
