#pragma once

#include <string>
#include <string_view>

namespace velmora::xll {

// Texts between the add-in's UTF-8 and Excel's UTF-16. Malformed input
// becomes U+FFFD rather than being cut off.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

}  // namespace velmora::xll
