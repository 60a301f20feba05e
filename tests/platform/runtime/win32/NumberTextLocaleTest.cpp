// The number texts under a Windows process locale with the decimal comma:
// mingw-w64's strtold, strtof and printf follow setlocale, the program's
// readers and printers must not.
#include "platform/runtime/CLocale.h"
#include "platform/runtime/NumberFormat.h"
#include "platform/runtime/NumberParse.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

// Texts that the exact reader leaves to the C library: long mantissas, far
// exponents, overflow and underflow.
const std::vector<std::string> kLibraryTexts = {"123456789012345678901234567,891",
                                                "0,1234567890123456789012345",
                                                "1e400",
                                                "-1,5e-4000",
                                                "1,19e4932",
                                                "1,18973149535723176502e4932",
                                                "0,000000000000000000000000000000123e30",
                                                "18446744073709551617,0000000000001",
                                                "5e-4951",
                                                "1e-99999999999999999999",
                                                "12345678901234567890123e99999999999999999999"};

// Values that the exact printer leaves to the C library.
const std::vector<long double> kLibraryValues = {1e600L, -1e-300L, 0x1p-16440L, 1.18973149535723176502e4932L,
                                                 123456789.0L * 1e-4000L};

// One field for each reader or printer under test, so that a mismatch shows which of them followed
// the locale.
struct Samples {
    std::vector<std::optional<long double>> parsed;
    std::vector<std::string> printed;
    std::vector<std::string> scientific;
    std::vector<float> floats;
    bool operator==(const Samples&) const = default;
};

// Runs the same inputs through the four functions under whatever locale the process has at the
// moment; the caller sets it beforehand.
Samples TakeSamples()
{
    Samples samples;
    // A refused text is kept as an empty optional, so overflowing texts such as "1,19e4932" are
    // compared too.
    for (const std::string& text : kLibraryTexts)
        samples.parsed.push_back(TryParseExtended(text));
    for (long double value : kLibraryValues) {
        samples.printed.push_back(FloatToStrGeneral(value));
        char buffer[64];
        // 14 digits after the point make 15 significant digits in all, and the 64-byte buffer
        // leaves ample room for sign, exponent and terminator.
        PrintScientificInC(buffer, sizeof buffer, 14, value);
        samples.scientific.push_back(buffer);
    }
    // These texts use the full stop, unlike those above. "1e-50" lies below the smallest subnormal
    // float and "3.4e38" just below the largest float.
    for (const char* text : {"18.5", "-0.1", ".5e1", "5.", "3.4e38", "1e-50", "12.345678"})
        samples.floats.push_back(StrToFloatInC(text));
    return samples;
}

class CommaLocale : public ::testing::TestWithParam<const char*> {
protected:
    // Runs after a failed assertion as well, so a comma locale does not leak into the next test.
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_P(CommaLocale, ChangesNoParsedValueAndNoPrintedText)
{
    // Must be taken before the switch, while the process is still in "C", since it is the
    // reference for the second run.
    const Samples inC = TakeSamples();
    ASSERT_NE(std::setlocale(LC_ALL, GetParam()), nullptr);
    // Proves that the locale really writes a comma; otherwise equal samples would show nothing.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    const Samples inLocale = TakeSamples();
    EXPECT_EQ(inLocale.parsed, inC.parsed);
    EXPECT_EQ(inLocale.printed, inC.printed);
    EXPECT_EQ(inLocale.scientific, inC.scientific);
    EXPECT_EQ(inLocale.floats, inC.floats);
}

INSTANTIATE_TEST_SUITE_P(Windows, CommaLocale, ::testing::Values("Russian_Russia.1251", "German_Germany.1252"));

// The radix-free texts the Windows readers build give the values and the
// range errors of the C locale's own reading.
struct CReading {
    const char* text;
    long double value;
    // Whether the reading must set errno to ERANGE, which happens here on overflow and on
    // underflow to zero.
    bool rangeError;
};

class ReadingInC : public ::testing::TestWithParam<CReading> {};

TEST_P(ReadingInC, GivesTheValueAndTheRangeError)
{
    std::setlocale(LC_ALL, "Russian_Russia.1251");
    // A successful library call does not clear errno, so an old ERANGE would be taken for this
    // reading's.
    errno = 0;
    const long double value = StrToLongDoubleInC(GetParam().text);
    // Saved before the next setlocale call, which may change errno itself.
    const bool rangeError = errno == ERANGE;
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(value, GetParam().value);
    // -0.0 and 0.0 compare equal, so the sign needs its own check.
    EXPECT_EQ(std::signbit(value), std::signbit(GetParam().value));
    EXPECT_EQ(rangeError, GetParam().rangeError);
}

// In the last row the digit 1 stands at the 43rd decimal place, and e43 brings it back to exactly
// 1. A reader that judged the digits without the exponent would go wrong here.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadingInC,
    ::testing::Values(CReading{"1.5", 1.5L, false}, CReading{"-12.5e3", -12500.0L, false},
                      CReading{".25", 0.25L, false}, CReading{"7.", 7.0L, false}, CReading{"-0.0", -0.0L, false},
                      CReading{"0.1", 0.1L, false}, CReading{"1e4933", HUGE_VALL, true},
                      CReading{"-1e999999999999999999999", -HUGE_VALL, true},
                      CReading{"1e-999999999999999999999", 0.0L, true},
                      CReading{"0.0000000000000000000000000000000000000000001e43", 1.0L, false}));

TEST(PrintingInC, KeepsTheFullStopUnderACommaLocale)
{
    ASSERT_NE(std::setlocale(LC_ALL, "Russian_Russia.1251"), nullptr);
    char buffer[64];
    const int length = PrintScientificInC(buffer, sizeof buffer, 14, 1.5L);
    // Restored before the checks, as this test has no fixture to do it. The buffer already holds
    // the finished text.
    std::setlocale(LC_ALL, "C");
    EXPECT_STREQ(buffer, "1.50000000000000e+00");
    // The returned length leaves out the terminating zero, as snprintf's does.
    EXPECT_EQ(length, static_cast<int>(std::strlen(buffer)));
}

}  // namespace
}  // namespace velmora
