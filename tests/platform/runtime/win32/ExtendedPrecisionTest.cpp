#include "platform/runtime/ExtendedPrecision.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Bits 8 and 9 of the x87 control word: 3 is the 64-bit mantissa. Windows
// starts x64 threads at 53 bits; the mingw-w64 start-up code must widen it.
unsigned PrecisionControl()
{
    uint16_t controlWord = 0;
    __asm__ volatile("fnstcw %0" : "=m"(controlWord));
    return (controlWord >> 8) & 3u;
}

TEST(ExtendedPrecisionUnderWindows, X87RunsWithTheFullMantissa)
{
    EXPECT_EQ(PrecisionControl(), 3u);

    // Computed at run time: 1 + 2^-63 only survives with 64 mantissa bits.
    volatile long double one = 1.0L;
    volatile long double tiny = 0x1p-63L;
    const long double sum = one + tiny;
    EXPECT_NE(sum, 1.0L);
}

}  // namespace
