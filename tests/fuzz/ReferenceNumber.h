#pragma once

#include "tests/support/ReferenceNumber.h"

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

using testing::ReferenceGeneralFormat;

}  // namespace velmora::fuzz
