#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora::xll {

// One code point from the front of a UTF-8 text, U+FFFD for a malformed
// sequence; advances past what it used.
char32_t NextCodePoint(std::string_view utf8, size_t& pos);

// Writes the UTF-16 form of a UTF-8 text, at most utf8.size() units, and
// returns how many it wrote.
template <typename Unit>
size_t WriteUtf16(std::string_view utf8, Unit* out)
{
    size_t written = 0;
    for (size_t pos = 0; pos < utf8.size();) {
        const char32_t point = NextCodePoint(utf8, pos);
        if (point >= 0x10000) {
            out[written++] = static_cast<Unit>(0xd800 + ((point - 0x10000) >> 10));
            out[written++] = static_cast<Unit>(0xdc00 + ((point - 0x10000) & 0x3ff));
        } else {
            out[written++] = static_cast<Unit>(point);
        }
    }
    return written;
}

// Texts between the add-in's UTF-8 and Excel's UTF-16. Malformed input
// becomes U+FFFD rather than being cut off.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

}  // namespace velmora::xll
