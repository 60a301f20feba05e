#include "CLocale.h"

#include <cstdio>
#include <cstdlib>

#ifdef _WIN32
#include <cerrno>
#include <clocale>
#include <cstdint>
#include <cstring>
#else
#include <locale.h>
#endif

namespace velmora {

#ifndef _WIN32

namespace {

// The "C" locale as an object, for the libc calls that would otherwise follow
// the process's LC_NUMERIC.
locale_t CLocale()
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return cLocale;
}

}  // namespace

long double StrToLongDoubleInC(const std::string& text)
{
    return strtold_l(text.c_str(), nullptr, CLocale());
}

float StrToFloatInC(const std::string& text)
{
    return strtof_l(text.c_str(), nullptr, CLocale());
}

int PrintScientificInC(char* buffer, size_t size, int precision, long double value)
{
    locale_t previous = uselocale(CLocale());
    const int length = std::snprintf(buffer, size, "%.*Le", precision, value);
    uselocale(previous);
    return length;
}

#else

// The Windows C run time has no per-thread locale objects for the extended
// type: mingw-w64's strtold, strtof and printf (its own, with the 64-bit
// mantissa) take the decimal point of the process locale, which setlocale may
// change at any time. So the readers get a text without a decimal point, the
// digits and a power of ten ("-12.5e3" as "-125e2"), which every locale reads
// alike, and the printer's decimal point is put back to a full stop.
namespace {

// Beyond this a power of ten overflows or underflows whatever the digits;
// the C library's reader caps far exponents itself.
constexpr int64_t kFarExponent = 1'000'000'000'000'000'000;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The text in the radix-free form, or the text itself where it is not a plain
// decimal number (the reader then refuses it as before).
std::string WithoutDecimalPoint(const std::string& text)
{
    size_t pos = 0;
    std::string out;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        out += text[pos++];
    const size_t digitsStart = out.size();
    int64_t fractionDigits = 0;
    while (pos < text.size() && IsDigit(text[pos]))
        out += text[pos++];
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        while (pos < text.size() && IsDigit(text[pos])) {
            out += text[pos++];
            if (fractionDigits < kFarExponent)
                ++fractionDigits;
        }
    }
    if (out.size() == digitsStart)
        return text;
    bool exponentNegative = false;
    int64_t exponent = 0;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
            exponentNegative = text[pos++] == '-';
        if (pos == text.size() || !IsDigit(text[pos]))
            return text;
        while (pos < text.size() && IsDigit(text[pos])) {
            exponent = exponent < kFarExponent / 10 ? exponent * 10 + (text[pos] - '0') : kFarExponent;
            ++pos;
        }
    }
    if (pos != text.size())
        return text;
    const int64_t scale = (exponentNegative ? -exponent : exponent) - fractionDigits;
    return out + "e" + std::to_string(scale);
}

}  // namespace

long double StrToLongDoubleInC(const std::string& text)
{
    return std::strtold(WithoutDecimalPoint(text).c_str(), nullptr);
}

float StrToFloatInC(const std::string& text)
{
    return std::strtof(WithoutDecimalPoint(text).c_str(), nullptr);
}

int PrintScientificInC(char* buffer, size_t size, int precision, long double value)
{
    const int length = std::snprintf(buffer, size, "%.*Le", precision, value);
    const char* point = std::localeconv()->decimal_point;
    const size_t pointLength = std::strlen(point);
    if (length > 0 && static_cast<size_t>(length) < size && pointLength > 0 && std::strcmp(point, ".") != 0) {
        if (char* found = std::strstr(buffer, point)) {
            *found = '.';
            std::memmove(found + 1, found + pointLength, std::strlen(found + pointLength) + 1);
            return length - static_cast<int>(pointLength - 1);
        }
    }
    return length;
}

#endif

}  // namespace velmora
