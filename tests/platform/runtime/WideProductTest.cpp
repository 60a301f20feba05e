// The 128-bit product and its rounded shift, which the number printer builds
// on where the compiler has no 128-bit type.
#include "platform/runtime/WideProduct.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>

namespace velmora {
namespace {

constexpr uint64_t kAllOnes = UINT64_MAX;

TEST(WideProduct, MultipliesExactly)
{
    // The second row can be checked by hand: 2^63 * 10^19 is 5 * 10^18 * 2^64, so the high half is
    // 5 * 10^18 and the low half is zero. The third row, (2^32 - 1)^2, still fits the low half.
    const struct {
        uint64_t a, b, high, low;
    } cases[] = {
        {kAllOnes, kAllOnes, 0xfffffffffffffffe, 0x1},
        {0x8000000000000000, 10000000000000000000ULL, 0x4563918244f40000, 0x0},
        {0xffffffff, 0xffffffff, 0x0, 0xfffffffe00000001},
        {0x123456789abcdef0, 0xfedcba9876543210, 0x121fa00ad77d7422, 0x236d88fe5618cf00},
        {0, kAllOnes, 0, 0},
    };
    for (const auto& c : cases) {
        const WideProduct product = MultiplyWide(c.a, c.b);
        EXPECT_EQ(product.high, c.high) << std::hex << c.a << " * " << c.b;
        EXPECT_EQ(product.low, c.low) << std::hex << c.a << " * " << c.b;
    }
}

// Turns the success flag and the output parameter into one optional, so that a refused shift can
// stand in the table as nullopt. The quotient is not looked at after a refusal.
std::optional<uint64_t> Shifted(WideProduct value, int shift)
{
    uint64_t quotient = 0;
    if (!ShiftRightRoundingToEven(value, shift, quotient))
        return std::nullopt;
    return quotient;
}

TEST(WideProduct, ShiftsRoundingHalfToEven)
{
    // Values are written {high, low}. In the 37-bit rows the value is 2^100 + 2^36, which shifts
    // to 2^63 + 1/2: the tie stays at the even 2^63, and one more unit in the low half rounds it
    // up. Shifting {1, 0} by 128 would round to 0, which fits, so that refusal concerns the shift
    // count itself.
    const struct {
        WideProduct value;
        int shift;
        std::optional<uint64_t> quotient;
    } cases[] = {
        {{0, 6}, 1, 3},                                                      // exact
        {{0, 11}, 1, 6},                                                     // 5.5 to even 6
        {{0, 13}, 1, 6},                                                     // 6.5 to even 6
        {{0, 15}, 1, 8},                                                     // 7.5 to even 8
        {{0x8000000000000000, 0x8000000000000000}, 64, 0x8000000000000000},  // a tie, even
        {{0x8000000000000001, 0x8000000000000000}, 64, 0x8000000000000002},  // a tie, odd
        {{0x1000000000, 0x1000000000}, 37, 0x8000000000000000},              // the tie across the halves
        {{0x1000000000, 0x1000000001}, 37, 0x8000000000000001},              // just above it
        {{0x7fffffffffffffff, kAllOnes}, 64, 0x8000000000000000},
        {{0x7fffffffffffffff, kAllOnes}, 63, std::nullopt},  // rounds up past 64 bits
        {{1, 0}, 63, 2},
        {{1, 0}, 0, std::nullopt},
        {{1, 0}, 128, std::nullopt},
        {{0x8000000000000000, 0}, 127, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Shifted(c.value, c.shift), c.quotient)
            << std::hex << c.value.high << ":" << c.value.low << " >> " << std::dec << c.shift;
}

#ifdef __SIZEOF_INT128__
// Where the compiler has the 128-bit type, it is the reference.
TEST(WideProduct, AgreesWithTheCompilersWideType)
{
    std::mt19937_64 random(20270103);
    for (int i = 0; i < 20000; ++i) {
        // Shifting by 0 to 63 bits varies the length of the factors, so short products are met as
        // well as full ones.
        const uint64_t a = random() >> (random() % 64);
        const uint64_t b = random() >> (random() % 64);
        // The count stays within 1 to 127 because the reference below shifts by both shift and
        // shift - 1, and a negative count or one of 128 is undefined for a 128-bit type.
        const int shift = 1 + static_cast<int>(random() % 127);
        const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
        const WideProduct wide = MultiplyWide(a, b);
        ASSERT_EQ(wide.high, static_cast<uint64_t>(product >> 64));
        ASSERT_EQ(wide.low, static_cast<uint64_t>(product));

        const unsigned __int128 one = 1;
        unsigned __int128 quotient = product >> shift;
        const unsigned __int128 remainder = product & ((one << shift) - 1);
        const unsigned __int128 half = one << (shift - 1);
        // For product 11 and shift 1 the quotient is 5 and the remainder equals the half, 1; as 5
        // is odd, the result becomes 6.
        if (remainder > half || (remainder == half && (quotient & 1)))
            ++quotient;
        // Tested after the rounding, so a quotient that reaches 2^64 only by rounding up is
        // expected to be refused as well.
        const std::optional<uint64_t> expected = quotient >> 64
                                                     ? std::nullopt
                                                     : std::optional<uint64_t>(static_cast<uint64_t>(quotient));
        ASSERT_EQ(Shifted(wide, shift), expected) << std::hex << a << " * " << b << " >> " << std::dec << shift;
    }
}
#endif

}  // namespace
}  // namespace velmora
