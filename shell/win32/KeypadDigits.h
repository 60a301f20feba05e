#pragma once

#include <windows.h>

namespace velmora::win32 {

// The digit keys of the numeric keypad and its decimal key typed into a
// field. Windows sends VK_NUMPAD0 to VK_NUMPAD9 only while NumLock is on and
// always makes digits of them; Wine makes no character of them (nor of
// VK_DECIMAL) while its own NumLock state is off, which input sent by
// another program (SendInput) meets even with the keyboard's NumLock on:
// "-5" from the keypad reached the field as "-". For WM_KEYDOWN in a
// field's subclass procedure: when such a key comes without a WM_CHAR for
// the field behind it, the field is sent the digit (the decimal comma for
// the decimal key) as if typed. True when it was.
bool TypeKeypadCharacter(HWND field, WPARAM key);

}  // namespace velmora::win32
