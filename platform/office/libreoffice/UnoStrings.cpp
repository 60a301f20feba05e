/*
 * Converts between UNO strings and the standard library's UTF-16 and UTF-8 strings. The UTF-16
 * directions copy unit by unit, so an unpaired surrogate passes through unchanged. Decoding UTF-8
 * is left to rtl, while encoding is done here: ToUtf8 joins surrogate pairs into code points and
 * AppendUtf8 writes their bytes.
 */
#include "UnoStrings.h"

#include <rtl/ustrbuf.hxx>

namespace velmora::libreoffice {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(sal_Unicode unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(sal_Unicode unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The lead byte tells the length and each later byte carries six bits: U+20AC becomes E2 82 AC.
// Surrogates are not checked for here, so the caller has to filter them out.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace

rtl::OUString ToOUString(std::u16string_view text)
{
    rtl::OUStringBuffer buffer(static_cast<sal_Int32>(text.size()));
    for (char16_t unit : text)
        buffer.append(static_cast<sal_Unicode>(unit));
    return buffer.makeStringAndClear();
}

rtl::OUString ToOUString(std::string_view utf8)
{
    // The length goes along because a string_view need not end in a null.
    return rtl::OUString(utf8.data(), static_cast<sal_Int32>(utf8.size()), RTL_TEXTENCODING_UTF8);
}

std::u16string ToU16String(const rtl::OUString& text)
{
    std::u16string units;
    units.reserve(static_cast<std::size_t>(text.getLength()));
    for (sal_Int32 i = 0; i < text.getLength(); ++i)
        units.push_back(static_cast<char16_t>(text[i]));
    return units;
}

// A surrogate without its pair (UNO strings may hold one) becomes U+FFFD.
std::string ToUtf8(const rtl::OUString& text)
{
    std::string out;
    // Only a first guess: a unit may need three bytes, and the string then grows.
    out.reserve(static_cast<std::size_t>(text.getLength()) * 2);
    for (sal_Int32 i = 0; i < text.getLength(); ++i) {
        const sal_Unicode unit = text[i];
        // The bounds check comes before the look at the next unit, so a high surrogate at the very
        // end falls through to the replacement.
        if (IsHighSurrogate(unit) && i + 1 < text.getLength() && IsLowSurrogate(text[i + 1])) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
            AppendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
            // Skips the low half, which would otherwise be taken for an unpaired surrogate in the
            // next round.
            ++i;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

}  // namespace velmora::libreoffice
