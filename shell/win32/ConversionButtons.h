#pragma once

#include <windows.h>

namespace velmora::win32 {

// The main window's three conversion buttons: Button1 on the page "Кратко",
// Button3 ("Цена") and Button2 ("Цена включая НДС") on the page
// "Полностью".

// "Button1", "Button2" or "Button3", the name the main window's logic knows
// the button by; nullptr for any other control.
const char* ConversionButtonName(int controlId);

// The buttons' tool tips, in a tool tip window the caller destroys.
HWND CreateConversionButtonTips(HWND dialog);

// Answers WM_SETCURSOR with the hand-shaped cursor over the buttons; true
// when it did.
bool SetHandCursorOverConversionButtons(HWND dialog, WPARAM wParam);

}  // namespace velmora::win32
