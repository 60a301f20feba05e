#include "ReferenceNumber.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace velmora::fuzz {
namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

size_t CountDigits(std::string_view text, size_t from)
{
    size_t count = 0;
    while (from + count < text.size() && IsDigit(text[from + count]))
        ++count;
    return count;
}

}  // namespace

bool MatchesAmountSyntax(std::string_view text)
{
    const std::string_view number = TrimBlanks(text);
    size_t pos = 0;
    if (pos < number.size() && (number[pos] == '+' || number[pos] == '-'))
        ++pos;
    const size_t integerDigits = CountDigits(number, pos);
    pos += integerDigits;
    size_t fractionDigits = 0;
    if (pos < number.size() && number[pos] == ',') {
        fractionDigits = CountDigits(number, pos + 1);
        pos += 1 + fractionDigits;
    }
    if (integerDigits + fractionDigits == 0)
        return false;
    if (pos < number.size() && (number[pos] == 'e' || number[pos] == 'E')) {
        ++pos;
        if (pos < number.size() && (number[pos] == '+' || number[pos] == '-'))
            ++pos;
        const size_t exponentDigits = CountDigits(number, pos);
        if (exponentDigits == 0)
            return false;
        pos += exponentDigits;
    }
    return pos == number.size();
}

ReferenceValue ReferenceParse(std::string_view text)
{
    std::string c(TrimBlanks(text));
    for (char& ch : c) {
        if (ch == ',')
            ch = '.';
    }
    errno = 0;
    char* end = nullptr;
    const long double value = std::strtold(c.c_str(), &end);
    return {value, errno == ERANGE && std::isinf(value)};
}

std::string ReferenceGeneralFormat(long double value)
{
    if (value == 0)
        return "0";
    char printed[64];
    std::snprintf(printed, sizeof printed, "%.14Le", std::fabs(value));
    std::string digits;
    const char* p = printed;
    for (; *p != 'e'; ++p) {
        if (IsDigit(*p))
            digits += *p;
    }
    const int exponent = std::atoi(p + 1);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out = std::signbit(value) ? "-" : "";
    if (exponent >= 15 || exponent < -4) {
        out += digits[0];
        if (digits.size() > 1)
            out += "," + digits.substr(1);
        out += "E" + std::to_string(exponent);
    } else if (exponent >= 0) {
        const size_t integerCount = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= integerCount)
            out += digits + std::string(integerCount - digits.size(), '0');
        else
            out += digits.substr(0, integerCount) + "," + digits.substr(integerCount);
    } else {
        out += "0," + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    }
    return out;
}

}  // namespace velmora::fuzz
