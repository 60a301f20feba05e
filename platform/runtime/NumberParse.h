#pragma once

#include <optional>
#include <string_view>

namespace velmora {

// Reads a decimal number written with the decimal comma: optional spaces
// around it, an optional sign, digits with an optional comma and fraction
// (at least one digit in all), an optional exponent ("E" or "e", optional
// sign, digits). The value is the extended number nearest to the text.
// Anything else, the empty text included, and a value beyond the range of
// the extended type give no value. The process locale plays no part.
std::optional<long double> TryParseExtended(std::string_view text);

// The same, raising EConvertError for a text that is not a number.
long double StrToFloat(std::string_view text);

}  // namespace velmora
