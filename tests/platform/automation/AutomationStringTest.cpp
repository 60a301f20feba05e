/*
 * Checks the conversion between the program's UTF-8 strings and the UTF-16 strings of Automation.
 * Well-formed texts must survive both directions unchanged, while malformed input is tested one
 * way only, since a replacement character no longer tells which bytes it stands for.
 */
#include "platform/automation/AutomationString.h"

#include <gtest/gtest.h>

namespace velmora::automation {
namespace {

struct StringCase {
    const char* name;
    std::string utf8;
    std::u16string utf16;
};

// GoogleTest finds this by argument lookup and prints the case's name on a failure instead of the
// raw strings.
void PrintTo(const StringCase& c, std::ostream* os)
{
    *os << c.name;
}

class AutomationStringRoundTrip : public ::testing::TestWithParam<StringCase> {};

TEST_P(AutomationStringRoundTrip, ConvertsBothWays)
{
    EXPECT_EQ(ToAutomationString(GetParam().utf8), GetParam().utf16);
    EXPECT_EQ(FromAutomationString(GetParam().utf16), GetParam().utf8);
}

// The embedded NUL needs explicit lengths, as a plain literal would end at it. The last case lies
// above U+FFFF: U+1F4B0 becomes the pair D83D DCB0.
INSTANTIATE_TEST_SUITE_P(
    Texts, AutomationStringRoundTrip,
    ::testing::Values(StringCase{"Empty", "", u""},
                      StringCase{"Phrase", "1 234,50 руб. (Одна тысяча двести тридцать четыре рубля, 50 коп.)",
                                 u"1 234,50 руб. (Одна тысяча двести тридцать четыре рубля, 50 коп.)"},
                      StringCase{"YoAndShortI", "Ёё й", u"\u0401\u0451 \u0439"},
                      StringCase{"NoBreakSpaceAndTab", "1\u00A0234\t5", u"1\u00A0234\t5"},
                      StringCase{"EmbeddedNul", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
                      StringCase{"ThreeByteSign", "\u20BD", u"\u20BD"},
                      StringCase{"OutsideBasicPlane", "\U0001F4B0", u"\U0001F4B0"}),
    [](const auto& info) { return std::string(info.param.name); });

struct MalformedCase {
    const char* name;
    std::string utf8;
    std::u16string utf16;
};

void PrintTo(const MalformedCase& c, std::ostream* os)
{
    *os << c.name;
}

class MalformedUtf8 : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedUtf8, BecomesReplacementWithoutLosingTheRest)
{
    EXPECT_EQ(ToAutomationString(GetParam().utf8), GetParam().utf16);
}

// The number of replacements matters: C0 can never start a character, so C0 AF gives two, and the
// encoded surrogate gives one for each of its three bytes. A lead byte cut off at the end gives
// one.
INSTANTIATE_TEST_SUITE_P(Bytes, MalformedUtf8,
                         ::testing::Values(MalformedCase{"LoneContinuation", "a\x80z", u"a\uFFFDz"},
                                           MalformedCase{"TruncatedAtEnd", "a\xD0", u"a\uFFFD"},
                                           MalformedCase{"Overlong", "\xC0\xAFz", u"\uFFFD\uFFFDz"},
                                           MalformedCase{"EncodedSurrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
                                           MalformedCase{"Cp1251Byte", "\xCF\xF0", u"\uFFFD\uFFFD"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AutomationStringFromUtf16, UnpairedSurrogatesBecomeReplacement)
{
    // The units are written as numbers because a literal may not name a surrogate.
    EXPECT_EQ(FromAutomationString(std::u16string{u'a', char16_t(0xD800), u'b'}), "a\uFFFDb");
    EXPECT_EQ(FromAutomationString(std::u16string{char16_t(0xDC00)}), "\uFFFD");
    EXPECT_EQ(FromAutomationString(std::u16string{char16_t(0xD83D)}), "\uFFFD");
}

}  // namespace
}  // namespace velmora::automation
