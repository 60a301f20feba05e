#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Text in the system's ANSI code page (Windows-1251 under Russian settings),
// as window captions carry it, read into the program's UTF-8 (and the UTF-16
// between them). Reading composes characters (MB_PRECOMPOSED).
std::u16string AnsiToUtf16(std::string_view ansi);
std::string AnsiToUtf8(std::string_view ansi);

}  // namespace velmora
