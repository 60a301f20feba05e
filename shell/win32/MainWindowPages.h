#pragma once

#include <windows.h>

namespace velmora::win32 {

// The main window's pages "Кратко" (Edit1 and Button1) and "Полностью"
// (Label1, Edit2, Button3 and Button2). The controls of both pages are the
// dialog's own, over the page control; a page shows its own.
inline constexpr int kMainWindowPageCount = 2;
inline constexpr int kInitialPage = 1;  // "Полностью"

// The page control's tabs, the initial page chosen.
void AddPageTabs(HWND pageControl);

// Shows the page's controls, hides the other page's and makes the page's
// conversion button the default one for Enter.
void ShowPageControls(HWND dialog, int index);

}  // namespace velmora::win32
