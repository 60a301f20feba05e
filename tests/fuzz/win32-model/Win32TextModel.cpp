#include "windows.h"

#include <cstdint>
#include <string>

namespace {

// Windows-1251 from 0x80 on; 0x98, which the code page leaves out, maps to
// U+0098 and back, as Windows maps it.
constexpr char16_t kUpperHalf[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, 0x0410,
    0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D,
    0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A,
    0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444,
    0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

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
    const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    if (length == 0 || i + length > size) {
        ++i;
        return -1;
    }
    long value = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        if ((text[i + k] >> 6) != 2) {
            ++i;
            return -1;
        }
        value = value << 6 | (text[i + k] & 0x3F);
    }
    static constexpr long kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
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
            units += bytes[i] < 0x80 ? char16_t(bytes[i]) : kUpperHalf[bytes[i] - 0x80];
    } else {
        for (size_t i = 0; i < static_cast<size_t>(size);) {
            const long value = DecodeUtf8(bytes, static_cast<size_t>(size), i);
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
            const bool paired = unit >= 0xD800 && unit <= 0xDBFF && i + 1 < size &&
                                static_cast<char16_t>(text[i + 1]) >= 0xDC00 &&
                                static_cast<char16_t>(text[i + 1]) <= 0xDFFF;
            if (paired) {
                AppendUtf8(bytes, 0x10000 + ((long(unit) - 0xD800) << 10) +
                                      (long(static_cast<char16_t>(text[i + 1])) - 0xDC00));
                ++i;
            } else {
                AppendUtf8(bytes, unit >= 0xD800 && unit <= 0xDFFF ? 0xFFFD : unit);
            }
            continue;
        }
        int byte = unit < 0x80 ? unit : -1;
        for (int k = 0; k < 128 && byte < 0; ++k) {
            if (kUpperHalf[k] == unit)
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
