/*
 * Multiplies two 64-bit numbers into a high and a low word, then divides such a product by a power
 * of two with one rounding, made from the bits shifted out.
 */
#include "WideProduct.h"

namespace velmora {
namespace {

bool BitAt(WideProduct value, int bit)
{
    return bit >= 64 ? ((value.high >> (bit - 64)) & 1) != 0 : ((value.low >> bit) & 1) != 0;
}

// Whether any of the bits below the given one is set.
bool AnyBitBelow(WideProduct value, int bit)
{
    if (bit <= 0)
        return false;
    if (bit >= 64)
        return value.low != 0 || (bit > 64 && (value.high & ((uint64_t{1} << (bit - 64)) - 1)) != 0);
    return (value.low & ((uint64_t{1} << bit) - 1)) != 0;
}

}  // namespace

WideProduct MultiplyWide(uint64_t a, uint64_t b)
{
    const uint64_t aLow = a & 0xffffffffu, aHigh = a >> 32;
    const uint64_t bLow = b & 0xffffffffu, bHigh = b >> 32;
    const uint64_t lowLow = aLow * bLow;
    const uint64_t lowHigh = aLow * bHigh;
    const uint64_t highLow = aHigh * bLow;
    const uint64_t highHigh = aHigh * bHigh;
    // The middle column: at most 3 * (2^32 - 1), no overflow of 64 bits.
    const uint64_t middle = (lowLow >> 32) + (lowHigh & 0xffffffffu) + (highLow & 0xffffffffu);
    // The middle column's upper half is the carry into the high word.
    return {highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32), (middle << 32) | (lowLow & 0xffffffffu)};
}

bool ShiftRightRoundingToEven(WideProduct value, int shift, uint64_t& quotient)
{
    if (shift < 1 || shift > 127)
        return false;
    uint64_t high;
    // Shifting a 64-bit word by 64 or more is undefined, so the two ranges need separate formulas.
    if (shift >= 64) {
        high = 0;
        quotient = value.high >> (shift - 64);
    } else {
        high = value.high >> shift;
        quotient = (value.low >> shift) | (value.high << (64 - shift));
    }
    // The quotient has already been written here, so callers must ignore it when the result is
    // false.
    if (high != 0)
        return false;
    const bool roundBit = BitAt(value, shift - 1);
    // A tie goes to the even neighbour: 5 >> 1 is 2,5 and gives 2, while 7 >> 1 is 3,5 and gives
    // 4.
    if (roundBit && (AnyBitBelow(value, shift - 1) || (quotient & 1) != 0)) {
        if (quotient == UINT64_MAX)
            return false;
        ++quotient;
    }
    return true;
}

}  // namespace velmora
