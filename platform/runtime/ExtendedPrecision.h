#pragma once

#include <cfloat>
#include <optional>

// The money arithmetic relies on the x87 extended type: a 64-bit mantissa for
// every intermediate product, sum and quotient.
static_assert(LDBL_MANT_DIG == 64, "long double must be the x87 80-bit extended type");

namespace velmora {

// Exact powers of ten: 10^27 still fits the 64-bit mantissa.
inline constexpr int kMaxExactPowerOfTen = 27;

inline constexpr long double kExactPowersOfTen[kMaxExactPowerOfTen + 1] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
    1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};

// Rounding to the narrower types, with an overflow giving infinity rather than
// leaving the conversion undefined.
inline double NarrowToDouble(long double value)
{
    constexpr long double kOverflow = 0x1p1024L - 0x1p970L;  // halfway past DBL_MAX
    if (value >= kOverflow)
        return __builtin_inf();
    if (value <= -kOverflow)
        return -__builtin_inf();
    return static_cast<double>(value);
}

inline float NarrowToFloat(long double value)
{
    constexpr long double kOverflow = 0x1p128L - 0x1p103L;  // halfway past FLT_MAX
    if (value >= kOverflow)
        return __builtin_inff();
    if (value <= -kOverflow)
        return -__builtin_inff();
    return static_cast<float>(value);
}

// The value narrowed to a float, or nothing when it lies beyond the float's
// range (or is no number): what a stored single-precision value can hold.
inline std::optional<float> NarrowToFiniteFloat(long double value)
{
    const float narrowed = NarrowToFloat(value);
    if (!(narrowed - narrowed == 0.0f))
        return std::nullopt;
    return narrowed;
}

}  // namespace velmora
