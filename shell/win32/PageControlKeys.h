#pragma once

#include <windows.h>

#include <optional>

namespace velmora::win32 {

// What a key of the application's message loop does to the main window's
// pages, as in every Win32 dialog with pages: Ctrl+Tab and Ctrl+Shift+Tab
// switch to the page after or before (round) wherever the focus is in the
// window; on the focused tabs the arrow keys step to the page before (left,
// up) or after (right, down), and stop at the first and last page.
struct PageKey {
    // The key is the pages': the dialog does not see it.
    bool taken = false;
    // The page it chooses; none for a step beyond the first or last page.
    std::optional<int> page;
};

PageKey PageKeyOf(const MSG& message, HWND window, HWND pageControl, int pageCount);

}  // namespace velmora::win32
