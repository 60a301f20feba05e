#include "platform/window_services/win32/AnsiText.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(AnsiText, TheTestsRunWithTheCyrillicCodePage)
{
    ASSERT_EQ(GetACP(), 1251u);
}

struct RoundTrip {
    const char* utf8;
    const char* ansi;
};

class AnsiRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(AnsiRoundTrip, GoesThroughCodePage1251Unchanged)
{
    const auto ansi = Utf8ToAnsi(GetParam().utf8);
    ASSERT_TRUE(ansi.has_value());
    EXPECT_EQ(*ansi, GetParam().ansi);
    EXPECT_EQ(AnsiToUtf8(*ansi), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(Texts, AnsiRoundTrip,
                         ::testing::Values(RoundTrip{"", ""}, RoundTrip{"Microsoft Word", "Microsoft Word"},
                                           RoundTrip{"НДС- 222,21 руб.", "\xCD\xC4\xD1- 222,21 \xF0\xF3\xE1."},
                                           RoundTrip{"ёЁ№€", "\xB8\xA8\xB9\x88"}));

// Without WC_NO_BEST_FIT_CHARS these would become look-alikes ("e", "a").
TEST(AnsiText, CharactersTheCodePageLacksAreRefusedNotReplaced)
{
    for (const char* text : {"café", "ā", "中文", "Δ"})
        EXPECT_FALSE(Utf8ToAnsi(text).has_value()) << text;
    EXPECT_FALSE(Utf16ToAnsi(u"\u00E9").has_value());
}

TEST(AnsiText, MalformedUtf8IsRefused)
{
    EXPECT_FALSE(Utf8ToAnsi("\xD0").has_value());
}

TEST(AnsiText, AnsiReadsAsUtf16)
{
    EXPECT_EQ(AnsiToUtf16("\xC4\xEE\xEA"), u"Док");
}

}  // namespace
}  // namespace velmora
