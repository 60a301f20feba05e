#pragma once

#include <windows.h>

namespace velmora::win32 {

// Pixels of the window's design (at 96 DPI) in pixels of the window's screen.
int ScaledPixels(HWND window, int designPixels);

// One of the program's icons at the size of a 16 x 16 or 32 x 32 design
// picture on the window's screen. The caller destroys it.
HICON LoadProgramIcon(HWND window, int iconId, int designSize);

// The program's icon in the window's title bar, task-bar button and window
// list, at the sizes of the window's DPI. The icons are shared (LR_SHARED):
// nobody destroys them.
void SetProgramIcons(HWND window);

// MessageBoxW, the box showing the program's icon in its title bar and
// task-bar button as the program's other dialogs do.
int ProgramMessageBox(HWND owner, const wchar_t* text, const wchar_t* caption, UINT flags);

// The dialog's font with another weight or point size; the caller deletes it.
// points 0 keeps the size.
HFONT DerivedFont(HWND dialog, bool bold, int points);
LOGFONTW DerivedLogFont(HWND dialog, bool bold, int points);

// A tool tip window for the dialog's controls. It has no owner (see
// DetachFromOwner), so the dialog destroys it when it goes.
HWND CreateToolTips(HWND dialog);

// Makes a tool tip window one without an owner. A topmost tool tip that a
// window owns would take the window's place in the switch to stay on top:
// Wine then puts the window after the tool tip, above the others, without
// marking it topmost.
void DetachFromOwner(HWND toolTips);
void AddToolTip(HWND toolTips, HWND control, const wchar_t* text);

// Answers WM_SETCURSOR with the hand-shaped cursor when the pointer is over
// one of the controls; true when it did.
bool SetHandCursorOver(HWND dialog, WPARAM wParam, const int* controlIds, int count);

}  // namespace velmora::win32
