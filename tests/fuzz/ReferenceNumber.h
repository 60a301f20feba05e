#pragma once

#include <string>
#include <string_view>

namespace velmora::fuzz {

// The number syntax of the amount fields, checked by a reader of its own:
// blanks around, an optional sign, digits with an optional comma and
// fraction (one digit at least), an optional exponent with digits.
bool MatchesAmountSyntax(std::string_view text);

struct ReferenceValue {
    long double value = 0;
    bool overflow = false;  // beyond the range of the extended type
};

// The value of a text that matches the amount syntax, as the C library's
// correctly rounded reader gives it.
ReferenceValue ReferenceParse(std::string_view text);

// The general format built from the C library's printing of 15 significant
// digits: trailing zeros dropped, decimal comma, exponent form only for
// magnitudes of 10^15 and more or below 0,0001.
std::string ReferenceGeneralFormat(long double value);

}  // namespace velmora::fuzz
