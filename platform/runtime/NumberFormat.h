#pragma once

#include <string>

namespace velmora {

// The general number format: at most 15 significant digits rounded to
// nearest, trailing zeros dropped, the decimal comma, no separator when the
// value is whole, "-" for negative values, exponent form ("1,5E15",
// "1E-5") only for magnitudes of 10^15 and more or below 0,0001.
// The process locale plays no part.
std::string FloatToStrGeneral(long double value);

}  // namespace velmora
