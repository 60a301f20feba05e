#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// Text in the system's ANSI code page (Windows-1251 under Russian settings),
// as window captions and the clipboard's 8-bit text carry it, to and from the
// program's UTF-8 and the UTF-16 of automation strings. Reading ANSI text
// composes characters (MB_PRECOMPOSED); writing it refuses best-fit
// look-alikes (WC_NO_BEST_FIT_CHARS) and reports a character the code page
// lacks as nullopt instead of a silent '?'.
std::u16string AnsiToUtf16(std::string_view ansi);
std::optional<std::string> Utf16ToAnsi(std::u16string_view utf16);

std::string AnsiToUtf8(std::string_view ansi);
std::optional<std::string> Utf8ToAnsi(std::string_view utf8);

}  // namespace velmora
