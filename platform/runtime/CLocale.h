#pragma once

#include <cstddef>
#include <string>

namespace velmora {

// strtold and strtof of a whole text in the C locale's form (full stop,
// optional exponent), whatever the process locale; errno as the C library
// sets it (ERANGE on overflow and underflow).
long double StrToLongDoubleInC(const std::string& text);
float StrToFloatInC(const std::string& text);

// "%.*Le" of value with the full stop, whatever the process locale; returns
// what snprintf returns.
int PrintScientificInC(char* buffer, size_t size, int precision, long double value);

}  // namespace velmora
