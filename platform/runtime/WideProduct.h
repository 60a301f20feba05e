#pragma once

#include <cstdint>

namespace velmora {

// The exact 128-bit product of two 64-bit numbers, built from 32-bit halves
// so that it needs no compiler's 128-bit type (32-bit targets have none).
struct WideProduct {
    uint64_t high;
    uint64_t low;
};

WideProduct MultiplyWide(uint64_t a, uint64_t b);

// value >> shift for 1 <= shift <= 127, rounded half to even; false when the
// rounded quotient does not fit 64 bits.
bool ShiftRightRoundingToEven(WideProduct value, int shift, uint64_t& quotient);

}  // namespace velmora
