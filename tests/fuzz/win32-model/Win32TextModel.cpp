/*
 * Converts text between UTF-16 and either Windows-1251 or UTF-8 behind two Win32 signatures. Each
 * call builds its whole result in a string first and then hands it to Deliver, which answers a
 * size query, refuses a short buffer or copies. Input refused during conversion therefore leaves
 * the output buffer untouched. Both directions use one table, indexed by the byte minus 0x80, for
 * the upper half of Windows-1251.
 */
#include "windows.h"

#include "tests/support/Windows1251.h"

#include <cstdint>
#include <string>

namespace {

using velmora::testing::kWindows1251UpperHalf;

// Counts are in UTF-16 units and no terminator is added. A buffer one unit short gets nothing at
// all, not a cut text.
int Deliver(const std::u16string& units, wchar_t* out, int capacity)
{
    if (out == nullptr || capacity == 0)
        return static_cast<int>(units.size());
    if (units.size() > static_cast<size_t>(capacity))
        return 0;
    for (size_t i = 0; i < units.size(); ++i)
        out[i] = static_cast<wchar_t>(units[i]);
    return static_cast<int>(units.size());
}

int Deliver(const std::string& bytes, char* out, int capacity)
{
    if (out == nullptr || capacity == 0)
        return static_cast<int>(bytes.size());
    if (bytes.size() > static_cast<size_t>(capacity))
        return 0;
    bytes.copy(out, bytes.size());
    return static_cast<int>(bytes.size());
}

// One code point of UTF-8 at text[i], advancing i; -1 for a malformed
// sequence (i then advances by one byte).
long DecodeUtf8(const unsigned char* text, size_t size, size_t& i)
{
    const unsigned char lead = text[i];
    // The high bits of the lead give the length: 0xD0 >> 5 is 6, so two bytes. A stray
    // continuation byte, or 0xF8 and above, matches nothing and gives 0.
    const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    // The size check comes before the loop reads text[i + k], so a sequence cut short is never
    // read past its end.
    if (length == 0 || i + length > size) {
        ++i;
        return -1;
    }
    // The mask keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    long value = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        if ((text[i + k] >> 6) != 2) {
            ++i;
            return -1;
        }
        value = value << 6 | (text[i + k] & 0x3F);
    }
    static constexpr long kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms, surrogates and values beyond Unicode. C0 80 decodes to 0, below the
    // 0x80 that two bytes must reach.
    if (value < kShortest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++i;
        return -1;
    }
    i += length;
    return value;
}

void AppendUtf16(std::u16string& out, long value)
{
    if (value < 0x10000) {
        out += static_cast<char16_t>(value);
    } else {
        // For 0x1F4B0 the remainder is 0xF4B0, which splits into 0x3D and 0xB0 and gives D83D
        // DCB0.
        out += static_cast<char16_t>(0xD800 + ((value - 0x10000) >> 10));
        out += static_cast<char16_t>(0xDC00 + ((value - 0x10000) & 0x3FF));
    }
}

void AppendUtf8(std::string& out, long c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // 0x20BD becomes E2 82 BD: the top four bits, then two groups of six.
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

int MultiByteToWideChar(UINT codePage, DWORD flags, const char* text, int size, wchar_t* out, int capacity)
{
    if (size <= 0)
        return 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    std::u16string units;
    if (codePage == CP_ACP) {
        for (int i = 0; i < size; ++i)
            units += bytes[i] < 0x80 ? char16_t(bytes[i]) : kWindows1251UpperHalf[bytes[i] - 0x80];
    } else {
        for (size_t i = 0; i < static_cast<size_t>(size);) {
            const long value = DecodeUtf8(bytes, static_cast<size_t>(size), i);
            // In strict mode one malformed sequence fails the whole call; otherwise each rejected
            // byte becomes U+FFFD.
            if (value < 0 && (flags & MB_ERR_INVALID_CHARS) != 0)
                return 0;
            AppendUtf16(units, value < 0 ? 0xFFFD : value);
        }
    }
    return Deliver(units, out, capacity);
}

int WideCharToMultiByte(UINT codePage, DWORD, const wchar_t* text, int size, char* out, int capacity, const char*,
                        BOOL* usedDefault)
{
    if (size <= 0 || (codePage == CP_UTF8 && usedDefault != nullptr))
        return 0;
    std::string bytes;
    for (int i = 0; i < size; ++i) {
        const auto unit = static_cast<char16_t>(text[i]);
        if (codePage == CP_UTF8) {
            // The i + 1 < size test must stand before the reads of text[i + 1], as a high
            // surrogate may be the last unit.
            const bool paired = unit >= 0xD800 && unit <= 0xDBFF && i + 1 < size &&
                                static_cast<char16_t>(text[i + 1]) >= 0xDC00 &&
                                static_cast<char16_t>(text[i + 1]) <= 0xDFFF;
            if (paired) {
                AppendUtf8(bytes, 0x10000 + ((long(unit) - 0xD800) << 10) +
                                      (long(static_cast<char16_t>(text[i + 1])) - 0xDC00));
                // The low half is used up here, or the next round would take it for a lone
                // surrogate.
                ++i;
            } else {
                AppendUtf8(bytes, unit >= 0xD800 && unit <= 0xDFFF ? 0xFFFD : unit);
            }
            continue;
        }
        // -1 means no byte found yet. The search stops at the first match, so k = 0x40 gives byte
        // 0xC0.
        int byte = unit < 0x80 ? unit : -1;
        for (int k = 0; k < 128 && byte < 0; ++k) {
            if (kWindows1251UpperHalf[k] == unit)
                byte = 0x80 + k;
        }
        if (byte < 0) {
            byte = '?';
            *usedDefault = TRUE;
        }
        bytes += static_cast<char>(byte);
    }
    return Deliver(bytes, out, capacity);
}
