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

}  // namespace velmora
