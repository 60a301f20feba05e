/*
 * Decides from a keyboard message which page, if any, it chooses, reading only the key state and
 * the current tab; the switching is left to the caller.
 */
#include "PageControlKeys.h"

#include <commctrl.h>

namespace velmora::win32 {
namespace {

bool IsPageSwitchKey(const MSG& message)
{
    // GetKeyState is negative while the key is down.
    return message.message == WM_KEYDOWN && message.wParam == VK_TAB && GetKeyState(VK_CONTROL) < 0;
}

// -1 for the page before, 1 for the page after, 0 for any other message.
int TabArrowStep(const MSG& message)
{
    if (message.message != WM_KEYDOWN)
        return 0;
    switch (message.wParam) {
    case VK_LEFT:
    case VK_UP:
        return -1;
    case VK_RIGHT:
    case VK_DOWN:
        return 1;
    default:
        return 0;
    }
}

int CurrentPage(HWND pageControl)
{
    return static_cast<int>(SendMessageW(pageControl, TCM_GETCURSEL, 0, 0));
}

}  // namespace

PageKey PageKeyOf(const MSG& message, HWND window, HWND pageControl, int pageCount)
{
    if (IsPageSwitchKey(message) && (message.hwnd == window || IsChild(window, message.hwnd))) {
        const int step = GetKeyState(VK_SHIFT) < 0 ? -1 : 1;
        // Adding pageCount keeps the remainder from going negative: with two pages, a step back
        // from page 0 gives (0 - 1 + 2) % 2 = 1.
        return {true, (CurrentPage(pageControl) + step + pageCount) % pageCount};
    }
    if (const int step = TabArrowStep(message); step != 0 && message.hwnd == pageControl) {
        const int next = CurrentPage(pageControl) + step;
        if (next >= 0 && next < pageCount)
            return {true, next};
        // The key still counts as taken, so at either end the caller drops it without switching.
        return {true, std::nullopt};
    }
    return {};
}

}  // namespace velmora::win32
