// The word processor's command on the selected text, without an office.
#include "SelectionCommand.h"
#include "texts/ConversionTexts.h"

#include <gtest/gtest.h>

namespace velmora::office {
namespace {

const std::string kPhrase1234 = "1 234,50 руб. (Одна тысяча двести тридцать четыре рубля, 50 коп.)";

// One text field serves both outcomes: the phrase to insert after a conversion, or the warning to
// show when there was none.
TEST(ConvertSelectedAmount, ReplacesAnAmountOrWarnsAsTheWindowDoes)
{
    // An empty selection counts as invalid input, while a trillion is a readable number and gets a
    // warning of its own.
    const struct {
        const char* selected;
        bool converted;
        std::string text;
    } cases[] = {
        {"1234,5", true, kPhrase1234},
        {" 1 234,5 ", true, kPhrase1234},
        {"1234.5", false, kInvalidInputMessage},
        {"1\u00a0234,5", false, kInvalidInputMessage},  // only plain spaces go
        {"", false, kInvalidInputMessage},
        {"1000000000000", false, kAmountTooLargeMessage},
    };
    for (const auto& c : cases) {
        const SelectionOutcome outcome = ConvertSelectedAmount(c.selected);
        // The selected text is added to each message because all the cases share one test.
        EXPECT_EQ(outcome.converted, c.converted) << c.selected;
        EXPECT_EQ(outcome.text, c.text) << c.selected;
    }
}

}  // namespace
}  // namespace velmora::office
