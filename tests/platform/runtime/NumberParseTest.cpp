#include "platform/runtime/Exceptions.h"
#include "platform/runtime/NumberParse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <random>
#include <string>

namespace velmora {
namespace {

struct ParseCase {
    const char* text;
    std::optional<long double> value;  // nothing: the text is refused
};

void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class NumberGrammar : public ::testing::TestWithParam<ParseCase> {};

TEST_P(NumberGrammar, ReadsTheValueOrRefusesTheText)
{
    const ParseCase& c = GetParam();
    const auto parsed = TryParseExtended(c.text);
    if (!c.value) {
        EXPECT_FALSE(parsed.has_value()) << "read as " << static_cast<double>(*parsed);
        EXPECT_THROW(StrToFloat(c.text), EConvertError);
        return;
    }
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, *c.value);
    EXPECT_EQ(std::signbit(*parsed), std::signbit(*c.value));
    EXPECT_EQ(StrToFloat(c.text), *c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Accepted, NumberGrammar,
    ::testing::Values(ParseCase{"0", 0.0L}, ParseCase{"12", 12.0L}, ParseCase{"  12", 12.0L},
                      ParseCase{"12   ", 12.0L}, ParseCase{" -12,5 ", -12.5L}, ParseCase{"+7", 7.0L},
                      ParseCase{"-0", -0.0L}, ParseCase{",5", 0.5L}, ParseCase{"0012,50", 12.5L},
                      ParseCase{"18,5", 18.5L}, ParseCase{"1e1", 10.0L}, ParseCase{"1E1", 10.0L},
                      ParseCase{"1e+2", 100.0L}, ParseCase{"2,5e-3", 2.5e-3L}, ParseCase{"-1,5E-005", -1.5e-5L},
                      ParseCase{"0,1", 0.1L}, ParseCase{"1234,5", 1234.5L}, ParseCase{"1e400", 1e400L},
                      ParseCase{"123456789012345678901234567890", 123456789012345678901234567890.0L},
                      ParseCase{"0,000000000000000000000000000000123e30", 0.123L},
                      ParseCase{"1,18973149535723176502e4932", LDBL_MAX}, ParseCase{"0e999999999999", 0.0L},
                      ParseCase{"5,", 5.0L}, ParseCase{"9999999999999999999", 9999999999999999999.0L},
                      ParseCase{"0,000000000000000005", 5e-18L}));

INSTANTIATE_TEST_SUITE_P(
    Refused, NumberGrammar,
    ::testing::Values(ParseCase{"", {}}, ParseCase{"   ", {}}, ParseCase{"18.5", {}}, ParseCase{"1 000", {}},
                      ParseCase{"12,3,4", {}}, ParseCase{"-", {}}, ParseCase{"+", {}}, ParseCase{",", {}},
                      ParseCase{"-,", {}}, ParseCase{"e5", {}}, ParseCase{"1e", {}}, ParseCase{"1e+", {}},
                      ParseCase{"1e 5", {}}, ParseCase{"--1", {}}, ParseCase{"+-1", {}}, ParseCase{"- 1", {}},
                      ParseCase{"1,5e1,5", {}}, ParseCase{"1a", {}}, ParseCase{"0x10", {}}, ParseCase{"inf", {}},
                      ParseCase{"nan", {}}, ParseCase{"1,19e4932", {}}, ParseCase{"-1e5000", {}},
                      ParseCase{"1e99999999999", {}}, ParseCase{"5,,", {}}, ParseCase{",,5", {}}));

// The C library's strtold in the C locale is the reference for rounding: a
// text with the full stop instead of the comma must give the same extended
// value, bit for bit, or be refused exactly when strtold overflows.
std::string RandomNumberText(std::mt19937_64& random)
{
    auto below = [&](unsigned n) { return static_cast<unsigned>(random() % n); };
    auto digits = [&](unsigned count) {
        std::string s;
        for (unsigned i = 0; i < count; ++i)
            s += static_cast<char>('0' + below(10));
        return s;
    };
    std::string text;
    if (below(4) == 0)
        text += below(2) ? '-' : '+';
    // Mostly short mantissas (the exact path), often longer than 19 digits.
    const unsigned length = below(3) == 0 ? 1 + below(40) : 1 + below(19);
    const unsigned point = below(length + 1);
    std::string mantissa = digits(length);
    if (below(8) == 0)
        mantissa.insert(0, std::string(below(30), '0'));
    text += mantissa.substr(0, point);
    if (point < mantissa.size())
        text += ',' + mantissa.substr(point);
    switch (below(4)) {
    case 0:
        break;
    case 1:
        text += 'e' + std::to_string(below(30));
        break;
    case 2:
        text += "E-" + std::to_string(below(60));
        break;
    default:
        text += (below(2) ? "e+" : "e-") + std::to_string(below(5100));
        break;
    }
    return text;
}

TEST(NumberParse, RoundsLikeStrtoldOnRandomTexts)
{
    const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    ASSERT_NE(c, static_cast<locale_t>(nullptr));
    std::mt19937_64 random(0x5eed);
    int compared = 0;
    for (int i = 0; i < 300'000; ++i) {
        const std::string text = RandomNumberText(random);
        std::string cText = text;
        std::replace(cText.begin(), cText.end(), ',', '.');
        errno = 0;
        char* end = nullptr;
        const long double expected = strtold_l(cText.c_str(), &end, c);
        ASSERT_EQ(*end, '\0') << cText;
        const bool overflows = errno == ERANGE && std::isinf(expected);
        const auto parsed = TryParseExtended(text);
        if (overflows) {
            ASSERT_FALSE(parsed.has_value()) << text;
            continue;
        }
        ASSERT_TRUE(parsed.has_value()) << text;
        ASSERT_EQ(*parsed, expected) << text;
        ASSERT_EQ(std::signbit(*parsed), std::signbit(expected)) << text;
        ++compared;
    }
    freelocale(c);
    EXPECT_GT(compared, 200'000);
}

// Texts whose value lies exactly halfway between two neighbouring extended
// values: the correctly rounded result is the even one.
TEST(NumberParse, RoundsHalfwayTextsToEven)
{
    // 2^64 + 1 and 2^64 + 3 are halfway between extended neighbours 2 apart.
    EXPECT_EQ(TryParseExtended("18446744073709551617"), 18446744073709551616.0L);
    EXPECT_EQ(TryParseExtended("18446744073709551619"), 18446744073709551620.0L);
    // One digit past the 19 that the exact path reads decides the rounding.
    EXPECT_EQ(TryParseExtended("18446744073709551617,0000000000001"), 18446744073709551618.0L);
}

// Long runs of zeros and digits, far longer than the exact path or the digits
// handed to the C library, still give the value of the text.
TEST(NumberParse, ReadsLongFractionsAndZeroRunsToTheValueOfTheText)
{
    const std::string zeros(100'000, '0');
    // Leading and trailing zeros say nothing about the value.
    EXPECT_EQ(TryParseExtended(zeros + "12," + zeros), 12.0L);
    EXPECT_EQ(TryParseExtended("0," + zeros + "5e100001"), 5.0L);
    EXPECT_EQ(TryParseExtended("5" + zeros + "e-100000"), 5.0L);
    // A digit after a long run of zeros in the fraction: far below any
    // extended value, it reads as zero, not as a power of ten it wrapped to.
    EXPECT_EQ(TryParseExtended("0," + zeros + "1"), 0.0L);
    EXPECT_EQ(TryParseExtended("-0," + zeros + "1"), -0.0L);
    EXPECT_TRUE(std::signbit(*TryParseExtended("-0," + zeros + "1")));
    EXPECT_EQ(TryParseExtended("1," + zeros + "1"), 1.0L);
    // Long fractions round as strtold rounds the same digits.
    const std::string pi = "3,14159265358979323846264338327950288419716939937510582097494459230781640628620899";
    EXPECT_EQ(TryParseExtended(pi),
              3.14159265358979323846264338327950288419716939937510582097494459230781640628620899L);
    EXPECT_EQ(TryParseExtended("0,1000000000000000000000000000001"), 0.1L);
    // Exponents beyond any range, written with many digits, overflow or vanish;
    // leading zeros of an exponent count for nothing.
    EXPECT_FALSE(TryParseExtended("1e" + std::string(50, '9')).has_value());
    EXPECT_EQ(TryParseExtended("1e-" + std::string(50, '9')), 0.0L);
    EXPECT_EQ(TryParseExtended(zeros + "1e-" + zeros + "5"), 1e-5L);
}

// 1 + 2^-64 lies exactly halfway between 1 and the next extended value 1 + 2^-63:
// the text of exactly that value rounds to even (1), and any nonzero digit
// after it, however far out, rounds up.
TEST(NumberParse, RoundsAHalfwayValueByDigitsFarBehindIt)
{
    const std::string halfway = "1,0000000000000000000542101086242752217003726400434970855712890625";
    const long double up = 1.0L + 0x1p-63L;
    EXPECT_EQ(TryParseExtended(halfway), 1.0L);
    EXPECT_EQ(TryParseExtended(halfway + "0001"), up);
    EXPECT_EQ(TryParseExtended(halfway + std::string(50'000, '0') + "1"), up);
    EXPECT_EQ(TryParseExtended(halfway + std::string(50'000, '0')), 1.0L);
    EXPECT_EQ(TryParseExtended("-" + halfway + std::string(50'000, '0') + "1"), -up);
}

}  // namespace
}  // namespace velmora
