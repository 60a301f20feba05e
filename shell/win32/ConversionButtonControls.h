#pragma once

#include "conversion/ConversionMode.h"

#include <windows.h>

#include <optional>

namespace velmora::win32 {

// The main window's three conversion buttons: Button1 on the page "Кратко",
// Button3 ("Цена") and Button2 ("Цена включая НДС") on the page
// "Полностью".

// The mode of the conversion the button runs; none for any other control.
std::optional<ConversionMode> ConversionButtonMode(int controlId);

// The buttons' tool tips, in a tool tip window the caller destroys.
HWND CreateConversionButtonTips(HWND dialog);

// Answers WM_SETCURSOR with the hand-shaped cursor over the buttons; true
// when it did.
bool SetHandCursorOverConversionButtons(HWND dialog, WPARAM wParam);

}  // namespace velmora::win32
