#pragma once

#include <string>
#include <string_view>

namespace velmora {

enum class RateTextError {
    None,
    NotANumber,   // the text is not a number in the amount syntax
    NotPositive,  // zero or negative
    OutOfRange,   // beyond the range of the stored single-precision rate
};

struct RateTextResult {
    RateTextError error = RateTextError::None;
    float rate = 0.0f;  // the narrowed value; also set for NotPositive
};

// Reads a VAT rate typed by the user: the number syntax of the amount fields
// (decimal comma, blanks around allowed), narrowed to the stored float.
RateTextResult ParseRateText(std::string_view text);

// The rate as the prompt offers it: widened and printed in the general format.
std::string RateDefaultText(float rate);

// The warning for a refused rate text ("" for None).
const char* RateTextErrorMessage(RateTextError error);

}  // namespace velmora
