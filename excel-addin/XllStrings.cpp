/*
 * Converts between UTF-8 and UTF-16 one code point at a time. The decoder serves WriteUtf16 in the
 * header, which splits points above U+FFFF into surrogate pairs; the way back joins the pairs and
 * encodes them in one to four bytes.
 */
#include "XllStrings.h"

#include <cstdint>

namespace velmora::xll {
namespace {

constexpr char32_t kReplacement = 0xfffd;

}  // namespace

// The caller makes sure that pos is below text.size(), as the lead byte is read without a check.
// At least that byte is consumed, so a loop over the text always ends.
char32_t NextCodePoint(std::string_view text, size_t& pos)
{
    const auto lead = static_cast<uint8_t>(text[pos++]);
    if (lead < 0x80)
        return lead;
    int following;
    char32_t point;
    char32_t lowest;
    if ((lead & 0xe0) == 0xc0) {
        following = 1, point = lead & 0x1f, lowest = 0x80;
    } else if ((lead & 0xf0) == 0xe0) {
        following = 2, point = lead & 0x0f, lowest = 0x800;
    } else if ((lead & 0xf8) == 0xf0) {
        following = 3, point = lead & 0x07, lowest = 0x10000;
    } else {
        return kReplacement;
    }
    for (int i = 0; i < following; ++i) {
        // A byte that breaks the sequence is not consumed and is read next as a lead of its own:
        // E2 41 gives U+FFFD, then "A".
        if (pos >= text.size() || (static_cast<uint8_t>(text[pos]) & 0xc0) != 0x80)
            return kReplacement;
        point = (point << 6) | (static_cast<uint8_t>(text[pos++]) & 0x3f);
    }
    // A point below lowest was written with more bytes than it needs, as C0 80 for U+0000.
    if (point < lowest || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff))
        return kReplacement;
    return point;
}

namespace {

void AppendUtf8(std::string& out, char32_t point)
{
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xc0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3f));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xe0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (point & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (point & 0x3f));
    }
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view utf8)
{
    // Sized for the worst case, one unit per byte, then cut to the units written.
    std::u16string out(utf8.size(), u'\0');
    out.resize(WriteUtf16(utf8, out.data()));
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16)
{
    std::string out;
    out.reserve(utf16.size() * 2);
    for (size_t pos = 0; pos < utf16.size(); ++pos) {
        const char16_t unit = utf16[pos];
        if (unit >= 0xd800 && unit <= 0xdbff && pos + 1 < utf16.size() && utf16[pos + 1] >= 0xdc00 &&
            utf16[pos + 1] <= 0xdfff) {
            // For D83D DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            AppendUtf8(out, 0x10000 + ((char32_t{unit} - 0xd800) << 10) + (utf16[pos + 1] - 0xdc00));
            ++pos;
        } else if (unit >= 0xd800 && unit <= 0xdfff) {
            // Only the lone surrogate is replaced; the unit after it is read on its own.
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

}  // namespace velmora::xll
