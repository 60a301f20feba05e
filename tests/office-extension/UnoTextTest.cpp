// The extension's own UTF-8 decoding gives what the office's text converter
// gives, for the program's phrases and for text that is no UTF-8.
#include "UnoText.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora::office {
namespace {

rtl::OUString ByTheOffice(const std::string& text)
{
    return rtl::OUString(text.data(), static_cast<sal_Int32>(text.size()), RTL_TEXTENCODING_UTF8);
}

TEST(FromUtf8, DecodesAsTheOfficeDoes)
{
    const std::string cases[] = {
        "",
        "1 234,50 руб. (Одна тысяча двести тридцать четыре рубля, 50 коп.)",
        "НДС- 222,21 руб.",
        "\u20bd \u00a0 \u2116",  // three-byte and two-byte characters
        "\U0001F4B0 сумма",      // beyond the basic plane: a surrogate pair
        "\xD0",                  // cut short
        "\x80 stray",            // a continuation byte alone
        "\xC0\x80",              // an overlong form
        "\xE0\x80\xAF",          // another
        "\xED\xA0\x80",          // a surrogate
        "\xF4\x90\x80\x80",      // beyond Unicode
        "\xD0\x41",              // a lead without its continuation
        "\xFF\xFE",              // bytes UTF-8 never has
    };
    for (const std::string& text : cases) {
        const rtl::OUString expected = ByTheOffice(text);
        EXPECT_TRUE(FromUtf8(text) == expected) << text;
        EXPECT_EQ(ToUtf8(FromUtf8(text)), ToUtf8(expected)) << text;
    }
}

}  // namespace
}  // namespace velmora::office
