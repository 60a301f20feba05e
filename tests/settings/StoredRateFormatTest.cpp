/*
 * Pins down the text form of the stored rate in both directions: FormatStoredRate produces it and
 * ReadStoredRate takes it back from a stream. One table writes a rate and reads the result again,
 * another feeds arbitrary file content to the reader, and the last test repeats both steps under a
 * locale with a decimal comma.
 */
#include "settings/StoredRateText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <sstream>

namespace velmora {
namespace {

// readBack differs from rate where six digits are too few: 1234567 is written as "1.23457e+06" and
// returns as 1234570.
struct WrittenRate {
    float rate;
    const char* file;
    float readBack;
};

void PrintTo(const WrittenRate& c, std::ostream* os)
{
    *os << c.file;
}

class StoredRateWriting : public ::testing::TestWithParam<WrittenRate> {};

TEST_P(StoredRateWriting, WritesSixSignificantDigitsAndReadsBack)
{
    const WrittenRate& c = GetParam();
    const std::string written = FormatStoredRate(c.rate);
    EXPECT_EQ(written, c.file);
    std::istringstream in(written);
    // No row expects -1, so a read that leaves the rate untouched fails the test.
    float rate = -1.0f;
    ReadStoredRate(in, rate);
    EXPECT_EQ(rate, c.readBack);
}

// 999999.5 needs seven digits and rounds up to "1e+06". Negative zero must be written without its
// sign; only the text comparison can show this, as -0.0f equals 0.0f.
INSTANTIATE_TEST_SUITE_P(
    Table, StoredRateWriting,
    ::testing::Values(WrittenRate{18.0f, "18", 18.0f}, WrittenRate{18.5f, "18.5", 18.5f},
                      WrittenRate{20.0f, "20", 20.0f}, WrittenRate{12.345678f, "12.3457", 12.3457f},
                      WrittenRate{0.1f, "0.1", 0.1f}, WrittenRate{1234567.0f, "1.23457e+06", 1234570.0f},
                      WrittenRate{0.0f, "0", 0.0f}, WrittenRate{-0.0f, "0", 0.0f}, WrittenRate{-5.5f, "-5.5", -5.5f},
                      WrittenRate{0.0001f, "0.0001", 0.0001f}, WrittenRate{0.00001f, "1e-05", 0.00001f},
                      WrittenRate{999999.5f, "1e+06", 1e6f}, WrittenRate{123456.0f, "123456", 123456.0f}));

struct ReadCase {
    const char* content;
    float expected;  // the rate after reading, starting from 18
};

void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << '"' << c.content << '"';
}

class StoredRateReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(StoredRateReading, ReadsTheLeadingNumberLikeAFloatExtraction)
{
    std::istringstream in(GetParam().content);
    float rate = 18.0f;
    ReadStoredRate(in, rate);
    EXPECT_EQ(rate, GetParam().expected) << "content \"" << GetParam().content << "\"";
}

// Blank content keeps the starting 18, while content that does not begin with a number gives 0.
// Reading stops at the first character that does not fit: "0x10" gives 0 and "2e" gives 2. Numbers
// too large for a float become FLT_MAX with their sign. The last row begins with a UTF-8 byte
// order mark, which is not skipped as white space.
INSTANTIATE_TEST_SUITE_P(
    Table, StoredRateReading,
    ::testing::Values(ReadCase{"", 18.0f}, ReadCase{" \n\t ", 18.0f}, ReadCase{"20", 20.0f},
                      ReadCase{"20 percent", 20.0f}, ReadCase{"18,5", 18.0f}, ReadCase{"18.5", 18.5f},
                      ReadCase{"  7\n", 7.0f}, ReadCase{"\r\n12.5\r\n", 12.5f}, ReadCase{"abc", 0.0f},
                      ReadCase{"+", 0.0f}, ReadCase{".", 0.0f}, ReadCase{"-", 0.0f}, ReadCase{".5", 0.5f},
                      ReadCase{"-3", -3.0f}, ReadCase{"+4.", 4.0f}, ReadCase{"1e1", 10.0f}, ReadCase{"1E+2x", 100.0f},
                      ReadCase{"2e", 2.0f}, ReadCase{"2e-", 2.0f}, ReadCase{"0x10", 0.0f}, ReadCase{"inf", 0.0f},
                      ReadCase{"1e39", FLT_MAX}, ReadCase{"-1e39", -FLT_MAX}, ReadCase{"12.3456789", 12.3456789f},
                      ReadCase{"\xEF\xBB\xBF"
                               "18",
                               0.0f}));

TEST(StoredRateReading, LocaleDoesNotChangeTheFullStop)
{
    const char* previous = setlocale(LC_ALL, nullptr);
    // Copied because a later setlocale call may overwrite the string it returned.
    const std::string saved = previous ? previous : "C";
    if (!setlocale(LC_ALL, "ru_RU.UTF-8"))
        GTEST_SKIP() << "ru_RU.UTF-8 is not installed";
    std::istringstream in("18.5");
    float rate = 0.0f;
    ReadStoredRate(in, rate);
    const std::string written = FormatStoredRate(18.5f);
    // Restored before the checks, since the locale belongs to the whole process and would affect
    // the tests that follow.
    setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(rate, 18.5f);
    EXPECT_EQ(written, "18.5");
}

}  // namespace
}  // namespace velmora
