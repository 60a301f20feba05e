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

// The rule for a rate, however it was given (typed, on the command line, a
// spreadsheet's number): above zero, and within the stored float's range.
// The result never has the error NotANumber.
RateTextResult CheckRateValue(long double value);

// The rate as the prompt offers it: widened and printed in the general format.
std::string RateDefaultText(float rate);

inline constexpr const char* kRateNotPositiveMessage = "Процентная ставка НДС должна быть больше нуля.";
inline constexpr const char* kRateOutOfRangeMessage =
    "Слишком большая процентная ставка НДС: допускается не более 3,4E38.";

// The warning for a refused rate text ("" for None).
const char* RateTextErrorMessage(RateTextError error);

}  // namespace velmora
