// Texts between UNO's UTF-16 and our UTF-8.
#include "platform/office/libreoffice/UnoStrings.h"

#include <gtest/gtest.h>

namespace velmora::libreoffice {
namespace {

TEST(UnoStrings, Utf8RoundTripAndUnpairedSurrogatesBecomeTheReplacementCharacter)
{
    // The last character lies outside the 16-bit range, so the round trip also covers a surrogate
    // pair.
    const std::string phrase = "1 234,50 руб. € 𝄞";
    EXPECT_EQ(ToUtf8(ToOUString(std::string_view(phrase))), phrase);
    // D834 and DD1E are the halves of one pair; the 'b' between them leaves both unpaired, so two
    // replacement characters are expected.
    const std::u16string unpaired{u'a', char16_t(0xD834), u'b', char16_t(0xDD1E)};
    EXPECT_EQ(ToUtf8(ToOUString(std::u16string_view(unpaired))),
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD");
}

}  // namespace
}  // namespace velmora::libreoffice
