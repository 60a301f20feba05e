#include "NumberParse.h"

#include "CLocale.h"
#include "Exceptions.h"
#include "ExtendedPrecision.h"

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

// Up to 19 significant digits fit an unsigned 64-bit integer exactly; with a
// power of ten of at most 10^27 one multiplication or division then gives the
// correctly rounded extended value.
std::optional<long double> ParseExactly(const NumberSyntax& s)
{
    constexpr int kMaxDigits = 19;
    constexpr int kMaxExponentDigits = 6;
    uint64_t mantissa = 0;
    int significant = 0;
    int scale = 0;  // value = mantissa * 10^scale before the written exponent
    auto addDigit = [&](char c) {
        if (significant == 0 && c == '0')
            return true;
        if (significant == kMaxDigits)
            return false;
        mantissa = mantissa * 10 + static_cast<uint64_t>(c - '0');
        ++significant;
        return true;
    };
    for (char c : s.integerDigits) {
        if (!addDigit(c)) {
            return std::nullopt;
        }
    }
    for (char c : s.fractionDigits) {
        if (!addDigit(c))
            return std::nullopt;
        --scale;
    }
    const long double sign = s.negative ? -1.0L : 1.0L;
    if (mantissa == 0)
        return sign * 0.0L;
    std::string_view expDigits = s.exponentDigits;
    while (!expDigits.empty() && expDigits.front() == '0')
        expDigits.remove_prefix(1);
    if (expDigits.size() > kMaxExponentDigits)
        return std::nullopt;
    int exponent = 0;
    for (char c : expDigits)
        exponent = exponent * 10 + (c - '0');
    scale += s.exponentNegative ? -exponent : exponent;
    const long double m = static_cast<long double>(mantissa);
    if (scale >= 0 && scale <= kMaxExactPowerOfTen)
        return sign * (m * kExactPowersOfTen[scale]);
    if (scale < 0 && -scale <= kMaxExactPowerOfTen)
        return sign * (m / kExactPowersOfTen[-scale]);
    return std::nullopt;
}

// Long mantissas and far exponents: the C library's correctly rounded reader.
std::optional<long double> ParseWithLibrary(const NumberSyntax& s)
{
    std::string c;
    c.reserve(s.integerDigits.size() + s.fractionDigits.size() + s.exponentDigits.size() + 5);
    c += s.negative ? "-" : "";
    c += s.integerDigits.empty() ? std::string_view("0") : s.integerDigits;
    c += '.';
    c += s.fractionDigits;
    if (!s.exponentDigits.empty()) {
        c += s.exponentNegative ? "e-" : "e";
        c += s.exponentDigits;
    }
    errno = 0;
    const long double value = StrToLongDoubleInC(c);
    if (errno == ERANGE && std::isinf(value))
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<long double> TryParseExtended(std::string_view text)
{
    const auto syntax = ReadSyntax(text);
    if (!syntax)
        return std::nullopt;
    if (auto exact = ParseExactly(*syntax))
        return exact;
    return ParseWithLibrary(*syntax);
}

long double StrToFloat(std::string_view text)
{
    if (auto value = TryParseExtended(text))
        return *value;
    throw EConvertError("«" + std::string(text) + "» не является числом");
}

}  // namespace velmora
