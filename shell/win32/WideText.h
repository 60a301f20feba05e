#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace velmora::win32 {

// The program's UTF-8 to and from the UTF-16 of the Win32 W functions.
// Invalid UTF-8 becomes U+FFFD rather than being dropped.
std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

// The text of a window or control, as UTF-8.
std::string WindowText(HWND window);
void SetWindowTextUtf8(HWND window, std::string_view text);

}  // namespace velmora::win32
