#pragma once

#include <string>

namespace velmora::testing {

// The general number format (15 significant digits, trailing zeros dropped,
// decimal comma, exponent form only for magnitudes of 10^15 and more or
// below 0,0001) built from the C library's "%.14Le" printing, for the number
// printer to agree with character for character. Only the digits and the
// exponent of the printing are read, so the process locale does not matter.
std::string ReferenceGeneralFormat(long double value);

}  // namespace velmora::testing
