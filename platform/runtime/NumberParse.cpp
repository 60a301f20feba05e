#include "NumberParse.h"

#include "CLocale.h"
#include "Exceptions.h"
#include "ExtendedPrecision.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace velmora {
namespace {

// The parts of a number text, as the grammar reads them.
struct NumberSyntax {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    bool exponentNegative = false;
    std::string_view exponentDigits;
};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view TakeDigits(std::string_view text, size_t& pos)
{
    const size_t start = pos;
    while (pos < text.size() && IsDigit(text[pos]))
        ++pos;
    return text.substr(start, pos - start);
}

void SkipSpaces(std::string_view text, size_t& pos)
{
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
}

std::optional<NumberSyntax> ReadSyntax(std::string_view text)
{
    NumberSyntax syntax;
    size_t pos = 0;
    SkipSpaces(text, pos);
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        syntax.negative = text[pos] == '-';
        ++pos;
    }
    syntax.integerDigits = TakeDigits(text, pos);
    if (pos < text.size() && text[pos] == ',') {
        ++pos;
        syntax.fractionDigits = TakeDigits(text, pos);
    }
    if (syntax.integerDigits.empty() && syntax.fractionDigits.empty())
        return std::nullopt;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            syntax.exponentNegative = text[pos] == '-';
            ++pos;
        }
        syntax.exponentDigits = TakeDigits(text, pos);
        if (syntax.exponentDigits.empty())
            return std::nullopt;
    }
    SkipSpaces(text, pos);
    if (pos != text.size())
        return std::nullopt;
    return syntax;
}

// The digits of integer part and fraction as one sequence, without the
// comma between them.
class DigitSequence {
public:
    explicit DigitSequence(const NumberSyntax& s) : m_integer(s.integerDigits), m_fraction(s.fractionDigits) {}

    size_t Size() const { return m_integer.size() + m_fraction.size(); }
    char operator[](size_t i) const { return i < m_integer.size() ? m_integer[i] : m_fraction[i - m_integer.size()]; }

private:
    std::string_view m_integer;
    std::string_view m_fraction;
};

// Far beyond the range of the extended type either way (its decimal
// exponents lie within about ±4951), yet far from the limits of the counter.
constexpr int64_t kExponentBound = 1'000'000'000;

// The written exponent, saturated at the bound: more digits only move the
// value further out of range.
int64_t WrittenExponent(const NumberSyntax& s)
{
    int64_t exponent = 0;
    for (char c : s.exponentDigits) {
        exponent = exponent * 10 + (c - '0');
        if (exponent > kExponentBound) {
            exponent = kExponentBound;
            break;
        }
    }
    return s.exponentNegative ? -exponent : exponent;
}

// The value as significant digits and a power of ten: the digits from first
// to last nonzero one of the sequence, value = 0,digits * 10^exponent. All
// counts are of 64 bits, so no text length can overflow them.
struct Significand {
    size_t first = 0;
    size_t count = 0;  // 0: the value is zero
    int64_t exponent = 0;
};

Significand SignificandOf(const NumberSyntax& s, const DigitSequence& digits)
{
    Significand result;
    size_t first = 0;
    while (first < digits.Size() && digits[first] == '0')
        ++first;
    size_t last = digits.Size();
    while (last > first && digits[last - 1] == '0')
        --last;
    if (first == last)
        return result;
    result.first = first;
    result.count = last - first;
    // 0,digits * 10^exponent places the first significant digit where it stands.
    result.exponent = static_cast<int64_t>(s.integerDigits.size()) - static_cast<int64_t>(first) + WrittenExponent(s);
    return result;
}

// Up to 19 significant digits fit an unsigned 64-bit integer exactly; with a
// power of ten of at most 10^27 one multiplication or division then gives the
// correctly rounded extended value.
std::optional<long double> ParseExactly(const DigitSequence& digits, const Significand& v, long double sign)
{
    constexpr size_t kMaxDigits = 19;
    if (v.count > kMaxDigits)
        return std::nullopt;
    uint64_t mantissa = 0;
    for (size_t i = 0; i < v.count; ++i)
        mantissa = mantissa * 10 + static_cast<uint64_t>(digits[v.first + i] - '0');
    const int64_t scale = v.exponent - static_cast<int64_t>(v.count);  // value = mantissa * 10^scale
    const long double m = static_cast<long double>(mantissa);
    if (scale >= 0 && scale <= kMaxExactPowerOfTen)
        return sign * (m * kExactPowersOfTen[scale]);
    if (scale < 0 && -scale <= kMaxExactPowerOfTen)
        return sign * (m / kExactPowersOfTen[-scale]);
    return std::nullopt;
}

// Long mantissas and far exponents: the C library's correctly rounded reader,
// given at most kKeptDigits significant digits. A value halfway between two
// extended numbers has fewer significant digits than that, so when more
// follow, one nonzero digit in their place rounds the same way as all of them.
// The longest such value, halfway below the least subnormal's neighbours, has
// about 11 520 significant digits. Keeping not many more also keeps the power
// of ten of the digits as one integer within 19 999, the most mingw-w64's
// reader takes (it clamps beyond, and reads 10^-20001 as 10^-19999).
std::optional<long double> ParseWithLibrary(const DigitSequence& digits, const Significand& v, long double sign)
{
    constexpr size_t kKeptDigits = 12000;
    const size_t kept = std::min(v.count, kKeptDigits);
    std::string c;
    c.reserve(kept + 32);
    c += sign < 0 ? "-0." : "0.";
    for (size_t i = 0; i < kept; ++i)
        c += digits[v.first + i];
    if (kept < v.count)
        c += '1';
    c += 'e';
    c += std::to_string(std::clamp(v.exponent, -kExponentBound, kExponentBound));
    errno = 0;
    const long double value = StrToLongDoubleInC(c);
    if (errno == ERANGE && std::isinf(value))
        return std::nullopt;
    return value;
}

// The usual amount, plain digits with at most one comma and no more than 19
// digits in all, read in one pass. Its digits, trailing zeros included, fit
// an unsigned 64-bit integer exactly, and one correctly rounded division by
// an exact power of ten gives the value ParseExactly gives for the same
// number. Anything else is left to the grammar.
std::optional<long double> ParsePlainDecimal(std::string_view text)
{
    constexpr size_t kMaxDigits = 19;
    if (text.empty() || text.size() > kMaxDigits + 1)
        return std::nullopt;
    uint64_t mantissa = 0;
    size_t digitCount = 0;
    size_t comma = text.size();
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            mantissa = mantissa * 10 + static_cast<uint64_t>(c - '0');
            ++digitCount;
        } else if (c == ',' && comma == text.size()) {
            comma = i;
        } else {
            return std::nullopt;
        }
    }
    if (digitCount == 0 || digitCount > kMaxDigits)
        return std::nullopt;
    const size_t fractionDigits = comma == text.size() ? 0 : text.size() - comma - 1;
    if (fractionDigits == 0)
        return static_cast<long double>(mantissa);
    return static_cast<long double>(mantissa) / kExactPowersOfTen[fractionDigits];
}

}  // namespace

std::optional<long double> TryParseExtended(std::string_view text)
{
    if (auto plain = ParsePlainDecimal(text))
        return plain;
    const auto syntax = ReadSyntax(text);
    if (!syntax)
        return std::nullopt;
    const long double sign = syntax->negative ? -1.0L : 1.0L;
    const DigitSequence digits(*syntax);
    const Significand significand = SignificandOf(*syntax, digits);
    if (significand.count == 0)
        return sign * 0.0L;
    if (auto exact = ParseExactly(digits, significand, sign))
        return exact;
    return ParseWithLibrary(digits, significand, sign);
}

long double StrToFloat(std::string_view text)
{
    if (auto value = TryParseExtended(text))
        return *value;
    throw EConvertError("«" + std::string(text) + "» не является числом");
}

}  // namespace velmora
