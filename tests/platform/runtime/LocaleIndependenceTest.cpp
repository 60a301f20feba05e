/*
 * Reads a fixed set of texts, then prints and rereads 20,000 pseudo-random values, once under the
 * "C" locale and once under a locale with the decimal comma, and expects equal results. The locale
 * belongs to the whole process, so the fixture restores it after each test.
 */
#include "platform/runtime/NumberFormat.h"
#include "platform/runtime/NumberParse.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace velmora {
namespace {

// Parsed values and printed texts of one run.
struct Results {
    std::vector<std::optional<long double>> parsed;
    std::vector<std::string> printed;
    // An empty optional equals only another empty one, so a text refused in one run must be
    // refused in the other too.
    bool operator==(const Results&) const = default;
};

// Texts and values that take both the exact paths and the C library's.
Results ParseAndPrintSamples()
{
    const std::vector<std::string> texts = {"1234,5",
                                            " -12,5 ",
                                            "18.5",
                                            "1 000",
                                            "1e1",
                                            "2,5E-3",
                                            "1e400",
                                            "-1,5e-4000",
                                            "123456789012345678901234567,891",
                                            "0,1234567890123456789012345",
                                            "1,19e4932",
                                            "12,3,4"};
    Results results;
    for (const std::string& text : texts)
        results.parsed.push_back(TryParseExtended(text));
    // The fixed seed gives both runs the same values, without which their results could not be
    // compared.
    std::mt19937_64 random(99);
    for (int i = 0; i < 20'000; ++i) {
        // The mantissa lies in [2^63, 2^64) and the exponent in -263 to 136, so magnitudes run
        // from 2^-200 to just below 2^200.
        const long double value = std::ldexp(static_cast<long double>(random() | (1ULL << 63)),
                                             static_cast<int>(random() % 400) - 263);
        results.printed.push_back(FloatToStrGeneral(value));
        results.parsed.push_back(TryParseExtended(results.printed.back()));
    }
    return results;
}

// Sets the whole process locale for one test and puts "C" back afterwards.
class ProcessLocale : public ::testing::TestWithParam<const char*> {
protected:
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_P(ProcessLocale, ChangesNoParsedValueAndNoPrintedText)
{
    std::setlocale(LC_ALL, "C");
    const Results inC = ParseAndPrintSamples();
    ASSERT_EQ(inC.printed[0].find('.'), std::string::npos);
    // On failure setlocale returns null and leaves the locale unchanged, so a second run would
    // merely repeat the first.
    if (std::setlocale(LC_ALL, GetParam()) == nullptr)
        GTEST_SKIP() << GetParam() << " is not installed";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_TRUE(ParseAndPrintSamples() == inC);
}

INSTANTIATE_TEST_SUITE_P(CommaLocales, ProcessLocale, ::testing::Values("ru_RU.UTF-8", "de_DE.UTF-8"));

}  // namespace
}  // namespace velmora
