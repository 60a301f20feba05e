#include "platform/runtime/NumberFormat.h"
#include "tests/support/ReferenceNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace velmora {
namespace {

struct FormatCase {
    long double value;
    const char* text;
};

void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class GeneralFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(GeneralFormat, PrintsFifteenSignificantDigitsWithTheComma)
{
    EXPECT_EQ(FloatToStrGeneral(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, GeneralFormat,
    ::testing::Values(
        FormatCase{0.0L, "0"}, FormatCase{-0.0L, "0"}, FormatCase{18.0L, "18"}, FormatCase{18.5L, "18,5"},
        FormatCase{1234.5L, "1234,5"}, FormatCase{-1234.5L, "-1234,5"}, FormatCase{0.5L, "0,5"},
        // The stored single-precision rate 0,1 widened.
        FormatCase{static_cast<long double>(0.1f), "0,100000001490116"},
        FormatCase{1234.5L * 100.0L / 118.0L, "1046,18644067797"}, FormatCase{123456.78L * 100.0L, "12345678"},
        FormatCase{999999999999999.0L, "999999999999999"}, FormatCase{999999999999999.4L, "999999999999999"},
        // Rounded to 15 digits it reaches 10^15: the exponent form follows the rounded value.
        FormatCase{999999999999999.5L, "1E15"}, FormatCase{1e15L, "1E15"}, FormatCase{1.5e15L, "1,5E15"},
        FormatCase{123456789012345678.0L, "1,23456789012346E17"}, FormatCase{-2e20L, "-2E20"},
        FormatCase{0.0001L, "0,0001"}, FormatCase{0.00012345L, "0,00012345"},
        FormatCase{0.0000999999999999999999L, "0,0001"}, FormatCase{0.00009L, "9E-5"}, FormatCase{1.5e-5L, "1,5E-5"},
        FormatCase{-1.234e-5L, "-1,234E-5"}, FormatCase{1e-300L, "1E-300"}, FormatCase{1e600L, "1E600"},
        FormatCase{0.1L + 0.2L, "0,3"},
        // Ties at the 15th digit are exact in the extended type and go to the even digit.
        FormatCase{1000000000000.125L, "1000000000000,12"}, FormatCase{1000000000000.375L, "1000000000000,38"},
        FormatCase{123456789012344.5L, "123456789012344"}, FormatCase{123456789012345.5L, "123456789012346"}));

// Random extended values: a random 64-bit mantissa with its top bit set and a
// binary exponent from the given range, with a random sign.
long double RandomExtended(std::mt19937_64& random, int lowestExponent, int highestExponent)
{
    const uint64_t mantissa = random() | (1ULL << 63);
    std::uniform_int_distribution<int> exponent(lowestExponent, highestExponent);
    const long double value = std::ldexp(static_cast<long double>(mantissa), exponent(random) - 63);
    return (random() & 1) ? -value : value;
}

class GeneralFormatAgainstGlibc : public ::testing::Test {
protected:
    void ExpectAgreement(long double value)
    {
        ASSERT_EQ(FloatToStrGeneral(value), testing::ReferenceGeneralFormat(value)) << "%La: " << Hex(value);
    }

    static std::string Hex(long double value)
    {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%La", value);
        return buffer;
    }

    std::mt19937_64 m_random{0xf0a7};
};

// Magnitudes around the money range, where the exact printer works: 2^-40 to
// 2^70 takes in both exponent-form limits.
TEST_F(GeneralFormatAgainstGlibc, AgreesOnRandomValuesAroundTheMoneyRange)
{
    for (int i = 0; i < 1'000'000; ++i)
        ExpectAgreement(RandomExtended(m_random, -40, 70));
}

// Subnormal values included.
TEST_F(GeneralFormatAgainstGlibc, AgreesOnRandomValuesOfTheWholeExtendedRange)
{
    for (int i = 0; i < 50'000; ++i)
        ExpectAgreement(RandomExtended(m_random, -16440, 16383));
}

// Amounts as the conversion prints them: kopecks times 0,01, decimal texts of
// up to 17 digits read back, and ties with a 16th digit 5.
TEST_F(GeneralFormatAgainstGlibc, AgreesOnDecimalLookingValues)
{
    std::uniform_int_distribution<uint64_t> kopecks(0, 100'000'000'000'000ULL);
    std::uniform_int_distribution<uint64_t> sixteenDigits(1'000'000'000'000'000ULL, 9'999'999'999'999'999ULL);
    std::uniform_int_distribution<int> scale(0, 20);
    for (int i = 0; i < 300'000; ++i) {
        ExpectAgreement(static_cast<long double>(kopecks(m_random)) * static_cast<long double>(0.01));
        const long double tie = static_cast<long double>(sixteenDigits(m_random) / 10 * 10 + 5);
        ExpectAgreement(tie / std::pow(10.0L, scale(m_random)));
        ExpectAgreement(tie);
        ExpectAgreement(static_cast<long double>(static_cast<double>(kopecks(m_random)) / 1000.0));
    }
}

// The digit for 10^power read off the printed text: '\0' where the text has
// none (exponent form, NAN, INF, past either end of its digits).
char DigitOfPrintedText(long double value, int power)
{
    std::string text = FloatToStrGeneral(value);
    if (text.find_first_not_of("-0123456789,") != std::string::npos)
        return '\0';
    if (text[0] == '-')
        text.erase(0, 1);
    const size_t comma = std::min(text.find(','), text.size());
    if (power >= 0)
        return static_cast<size_t>(power) < comma ? text[comma - 1 - static_cast<size_t>(power)] : '\0';
    const size_t index = comma + static_cast<size_t>(-power);
    return index < text.size() ? text[index] : '\0';
}

struct DigitCase {
    long double value;
    int power;
    char digit;
};

void PrintTo(const DigitCase& c, std::ostream* os)
{
    *os << FloatToStrGeneral(c.value) << " at 10^" << c.power;
}

class GeneralDigit : public ::testing::TestWithParam<DigitCase> {};

TEST_P(GeneralDigit, IsTheDigitThePrintedTextWritesThere)
{
    EXPECT_EQ(GeneralFormatDigit(GetParam().value, GetParam().power), GetParam().digit);
}

INSTANTIATE_TEST_SUITE_P(Examples, GeneralDigit,
                         ::testing::Values(DigitCase{1234.5L * 100.0L / 118.0L, -3, '6'}, DigitCase{0.125L, -3, '5'},
                                           DigitCase{-12.345L, -3, '5'}, DigitCase{0.12L, -3, '\0'},
                                           DigitCase{0.0005L, -3, '0'}, DigitCase{1234.5L, 0, '4'},
                                           DigitCase{1234.5L, 3, '1'}, DigitCase{1234.5L, 4, '\0'},
                                           DigitCase{1200.0L, 1, '0'}, DigitCase{1200.0L, -1, '\0'},
                                           DigitCase{0.0L, 0, '0'}, DigitCase{0.0L, -1, '\0'},
                                           // Rounded to 15 digits the fraction carries into the integer and is gone.
                                           DigitCase{static_cast<long double>(999.9999999999999), -3, '\0'},
                                           DigitCase{0.00005L, -5, '\0'}, DigitCase{1e15L, 0, '\0'},
                                           DigitCase{static_cast<long double>(NAN), 0, '\0'},
                                           DigitCase{-HUGE_VALL, 0, '\0'}));

TEST(GeneralDigit, AgreesWithThePrintedTextOnRandomValuesAndPlaces)
{
    std::mt19937_64 random(0xd161);
    std::uniform_int_distribution<int> power(-20, 20);
    for (int i = 0; i < 300'000; ++i) {
        const long double value = i % 2
                                      ? RandomExtended(random, -20, 55)
                                      : static_cast<long double>(static_cast<double>(random() % 100'000'000) /
                                                                 std::pow(10.0, static_cast<double>(random() % 12)));
        const int place = i % 3 ? -3 : power(random);
        ASSERT_EQ(GeneralFormatDigit(value, place), DigitOfPrintedText(value, place))
            << FloatToStrGeneral(value) << " at 10^" << place;
    }
}

}  // namespace
}  // namespace velmora
