#pragma once

#include <cstddef>
#include <string>

namespace velmora {

// The general number format: at most 15 significant digits rounded to
// nearest, trailing zeros dropped, the decimal comma, no separator when the
// value is whole, "-" for negative values, exponent form ("1,5E15",
// "1E-5") only for magnitudes of 10^15 and more or below 0,0001.
// The process locale plays no part.
std::string FloatToStrGeneral(long double value);

// Room for every text of the general format (at most 23 characters).
inline constexpr size_t kGeneralFormatCapacity = 32;

// The same text written into buffer, which holds kGeneralFormatCapacity
// characters; returns its length. For the hot paths that must not allocate.
size_t FormatGeneral(long double value, char* buffer);

// The digit that the general-format text of value writes for 10^power (power
// -3: the third digit after the comma), as a character, without printing the
// text: '\0' when the text writes no digit there (past its first or last
// digit, or in exponent form, NAN and INF). Negative values give the digits
// of their magnitude.
char GeneralFormatDigit(long double value, int power);

}  // namespace velmora
