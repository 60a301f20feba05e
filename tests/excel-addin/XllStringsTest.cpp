// Texts between the add-in's UTF-8 and Excel's UTF-16, malformed ones included.
#include "excel-addin/XllStrings.h"

#include <gtest/gtest.h>

namespace velmora::xll {
namespace {

TEST(XllStrings, ConvertBothWaysAndReplaceWhatIsMalformed)
{
    const struct {
        std::string utf8;
        std::u16string utf16;
        std::string back;  // the UTF-8 that the UTF-16 gives back
    } cases[] = {
        {"1234,5", u"1234,5", "1234,5"},
        {"Ноль рублей", u"Ноль рублей", "Ноль рублей"},
        {"\xF0\x9F\x92\xB0", u"\U0001F4B0", "\xF0\x9F\x92\xB0"},  // beyond the BMP: a surrogate pair
        {"a\xFFz", u"a\uFFFDz", "a\xEF\xBF\xBDz"},                // no lead byte
        {"\xD0", u"\uFFFD", "\xEF\xBF\xBD"},                      // cut short
        {"\xC0\xAF", u"\uFFFD", "\xEF\xBF\xBD"},                  // an overlong form
        {"\xED\xA0\x80", u"\uFFFD", "\xEF\xBF\xBD"},              // a surrogate written in UTF-8
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(Utf16ToUtf8(c.utf16), c.back) << c.utf8;
    }
    // A lone surrogate from Excel's side.
    EXPECT_EQ(Utf16ToUtf8(std::u16string(u"1") + char16_t{0xd800} + u"2"),
              "1\xEF\xBF\xBD"
              "2");
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t{0xdc00})), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace velmora::xll
