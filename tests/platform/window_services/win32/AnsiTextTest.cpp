/*
 * Checks the conversion of code page 1251 bytes to UTF-8 and UTF-16, with plain ASCII, Cyrillic
 * letters and signs such as № and €.
 */
#include "platform/window_services/win32/AnsiText.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(AnsiText, TheTestsRunWithTheCyrillicCodePage)
{
    // The byte cases below hold only under this code page; under another, the same bytes could
    // mean other letters.
    ASSERT_EQ(GetACP(), 1251u);
}

struct Reading {
    const char* utf8;
    const char* ansi;
};

class AnsiReading : public ::testing::TestWithParam<Reading> {};

TEST_P(AnsiReading, ReadsCodePage1251AsTheUtf8Text)
{
    EXPECT_EQ(AnsiToUtf8(GetParam().ansi), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(Texts, AnsiReading,
                         ::testing::Values(Reading{"", ""}, Reading{"Microsoft Word", "Microsoft Word"},
                                           Reading{"НДС- 222,21 руб.", "\xCD\xC4\xD1- 222,21 \xF0\xF3\xE1."},
                                           Reading{"ёЁ№€", "\xB8\xA8\xB9\x88"}));

TEST(AnsiText, AnsiReadsAsUtf16)
{
    EXPECT_EQ(AnsiToUtf16("\xC4\xEE\xEA"), u"Док");
}

}  // namespace
}  // namespace velmora
