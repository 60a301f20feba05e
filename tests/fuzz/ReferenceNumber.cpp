/*
 * Gives an independent answer to what an amount text means, in two steps. MatchesAmountSyntax
 * walks the text once and decides whether it is a number; ReferenceParse then leaves the value to
 * strtold. The syntax check has to come first, since strtold would also take forms such as "inf"
 * or "0x10" and would ignore trailing characters.
 */
#include "ReferenceNumber.h"

#include <cerrno>
#include <cmath>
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
    // "5," and ",5" pass, while "," and "-" have no digit and fail.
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
    // Anything left over, such as the second number in "1 2", makes the text no number.
    return pos == number.size();
}

ReferenceValue ReferenceParse(std::string_view text)
{
    std::string c(TrimBlanks(text));
    // strtold expects a point in the C locale.
    for (char& ch : c) {
        if (ch == ',')
            ch = '.';
    }
    errno = 0;
    char* end = nullptr;
    const long double value = std::strtold(c.c_str(), &end);
    // ERANGE is also set on underflow, so only an infinite result counts as overflow.
    return {value, errno == ERANGE && std::isinf(value)};
}

}  // namespace velmora::fuzz
