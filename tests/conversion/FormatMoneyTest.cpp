#include "conversion/FormatMoney.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace velmora {
namespace {

struct MoneyCase {
    double amount;
    const char* text;
};

void PrintTo(const MoneyCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class FormatMoneyText : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(FormatMoneyText, RoundsToKopecksAndGroupsTheRubles)
{
    EXPECT_EQ(FormatMoney(GetParam().amount), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Examples, FormatMoneyText,
                         ::testing::Values(MoneyCase{0, "0,00"}, MoneyCase{0.5, "0,50"}, MoneyCase{0.05, "0,05"},
                                           MoneyCase{12.3, "12,30"}, MoneyCase{1234.5, "1 234,50"},
                                           MoneyCase{1000000, "1 000 000,00"},
                                           MoneyCase{999999999999.99, "999 999 999 999,99"}, MoneyCase{123, "123,00"},
                                           MoneyCase{123456, "123 456,00"}, MoneyCase{999, "999,00"},
                                           MoneyCase{12345678, "12 345 678,00"}));

// The half kopeck is added to the binary value, so decimal ties go either way.
INSTANTIATE_TEST_SUITE_P(BinaryRounding, FormatMoneyText,
                         ::testing::Values(MoneyCase{1.005, "1,00"}, MoneyCase{1.015, "1,01"},
                                           MoneyCase{1.025, "1,02"}, MoneyCase{12.345, "12,35"},
                                           MoneyCase{2.675, "2,68"}, MoneyCase{0.125, "0,13"},
                                           MoneyCase{999.995, "1 000,00"}, MoneyCase{0.995, "1,00"},
                                           MoneyCase{0.005, "0,01"}, MoneyCase{0.004, "0,00"},
                                           MoneyCase{-0.004, "0,00"}, MoneyCase{-0.0, "0,00"}));

// Outside the money range the steps still give a text: the minus sign counts
// as a digit of the grouping, and only the last 12 characters are kept.
INSTANTIATE_TEST_SUITE_P(OutsideTheMoneyRange, FormatMoneyText,
                         ::testing::Values(MoneyCase{-1234, "-1 234,00"}, MoneyCase{-123, "- 123,00"},
                                           MoneyCase{-1234.5, "-1 235,50"}, MoneyCase{-0.006, "-1,01"},
                                           MoneyCase{1234567890123.45, "234 567 890 123,45"},
                                           MoneyCase{1e12, "000 000 000 000,00"}));

TEST(KopeckCount, AddsTheHalfKopeckInExtendedPrecisionBeforeRounding)
{
    EXPECT_EQ(KopeckCount(1.005), 100);
    EXPECT_EQ(KopeckCount(0.125), 13);
    EXPECT_EQ(KopeckCount(-0.005), -1);
    EXPECT_EQ(KopeckCount(-0.004), 0);
    EXPECT_EQ(KopeckCount(0.285), 28);
    // The double just below 0,005: in double arithmetic x 100 + 0,5 would round
    // up to 1 kopeck; the extended sum stays below 1.
    EXPECT_EQ(KopeckCount(std::nextafter(0.005, 0.0)), 0);
    EXPECT_EQ(KopeckCount(999999999999.995), 1e14);
}

// The money text straight from the kopeck count must be the text the
// step-by-step algorithm builds from the printed amount.
class FastPathAgreement : public ::testing::Test {
protected:
    void ExpectAgreement(double amount)
    {
        ASSERT_EQ(FormatMoney(amount), detail::FormatKopecksThroughText(KopeckCount(amount))) << amount;
    }
    std::mt19937_64 m_random{20240611};
};

TEST_F(FastPathAgreement, OnKopeckAmountsOfUpToFifteenDigits)
{
    std::uniform_int_distribution<uint64_t> kopecks(0, 999'999'999'999'999ULL);
    for (int i = 0; i < 200'000; ++i) {
        const uint64_t k = kopecks(m_random) >> (m_random() % 50);
        ExpectAgreement(static_cast<double>(k) / 100.0);
        ExpectAgreement(static_cast<double>(k) * 0.01);
        ExpectAgreement(static_cast<double>(k) / 100.0 + 0.005);
    }
}

TEST_F(FastPathAgreement, OnArbitraryDoublesNegativesAndExponentForms)
{
    std::uniform_real_distribution<double> exponent(-12, 20);
    for (int i = 0; i < 200'000; ++i) {
        const double amount = std::pow(10.0, exponent(m_random)) * (1 + static_cast<double>(m_random() % 1000) / 7);
        ExpectAgreement(amount);
        ExpectAgreement(-amount);
    }
    for (double amount : {1e13, 9999999999999.99, 1e15, 1.5e15, 123456789012345678.0, 1e300, -1e15, -5e20})
        ExpectAgreement(amount);
}

}  // namespace
}  // namespace velmora
