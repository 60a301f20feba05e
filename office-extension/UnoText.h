#pragma once

#include <rtl/ustring.hxx>

#include <string>
#include <string_view>

namespace velmora::office {

inline std::string ToUtf8(const rtl::OUString& text)
{
    const rtl::OString utf8 = rtl::OUStringToOString(text, RTL_TEXTENCODING_UTF8);
    return std::string(utf8.getStr(), static_cast<size_t>(utf8.getLength()));
}

namespace detail {

// Decodes well-formed UTF-8 into out, which has room for one unit per byte;
// returns the units written, or -1 for anything else (a stray or missing
// continuation byte, an overlong form, a surrogate, a point beyond Unicode).
inline sal_Int32 DecodeUtf8(std::string_view text, sal_Unicode* out)
{
    const auto* at = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = at + text.size();
    sal_Unicode* const first = out;
    while (at < end) {
        const unsigned int lead = *at++;
        if (lead < 0x80) {
            *out++ = static_cast<sal_Unicode>(lead);
            continue;
        }
        if (lead >= 0xC2 && lead < 0xE0 && at < end && (*at & 0xC0) == 0x80) {
            *out++ = static_cast<sal_Unicode>((lead & 0x1F) << 6 | (*at++ & 0x3F));
            continue;
        }
        int more = lead >= 0xE0 && lead < 0xF0 ? 2 : lead >= 0xF0 && lead < 0xF5 ? 3 : -1;
        if (more < 0 || end - at < more)
            return -1;
        unsigned int point = lead & (0x3F >> more);
        const unsigned int least = more == 2 ? 0x800 : 0x10000;
        for (; more > 0; --more) {
            const unsigned int next = *at++;
            if ((next & 0xC0) != 0x80)
                return -1;
            point = point << 6 | (next & 0x3F);
        }
        if (point < least || (point >= 0xD800 && point < 0xE000) || point > 0x10FFFF)
            return -1;
        if (point >= 0x10000) {
            point -= 0x10000;
            *out++ = static_cast<sal_Unicode>(0xD800 + (point >> 10));
            *out++ = static_cast<sal_Unicode>(0xDC00 + (point & 0x3FF));
        } else {
            *out++ = static_cast<sal_Unicode>(point);
        }
    }
    return static_cast<sal_Int32>(out - first);
}

}  // namespace detail

// UTF-8 to the office's strings. A phrase goes into every cell of a column,
// and the runtime's general text converter takes longer than the conversion
// itself: well-formed text (all the program's own) is decoded here, in one
// pass (a phrase fits the buffer on the stack), anything else by that
// converter.
inline rtl::OUString FromUtf8(std::string_view text)
{
    constexpr size_t kOnStack = 512;
    if (text.size() <= kOnStack) {
        sal_Unicode units[kOnStack];
        const sal_Int32 length = detail::DecodeUtf8(text, units);
        if (length >= 0)
            return rtl::OUString(units, length);
    }
    return rtl::OUString(text.data(), static_cast<sal_Int32>(text.size()), RTL_TEXTENCODING_UTF8);
}

}  // namespace velmora::office
