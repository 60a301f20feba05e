// The rules of the spreadsheet function that the Calc and the Excel add-ins
// share, without an office.
#include "conversion/AmountFunction.h"
#include "conversion/CellAmountText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace velmora::office {
namespace {

// Pins down how a spreadsheet cell's values become the phrase of an amount in words. One table
// checks the text a number is turned into, a second runs AmountInWordsPhrase over combinations of
// amount, mode and rate, where an empty optional stands for input that gives no phrase. The last
// test changes the processor's x87 setting around the calls and checks both the results and that
// the setting survives.
const std::string kPhrase1234 = "1 234,50 руб. (Одна тысяча двести тридцать четыре рубля, 50 коп.)";

TEST(CellAmountText, IsTheShortestTextThatReadsBackWithTheComma)
{
    // 0.1 + 0.2 needs all 17 digits to read back as the same double, while 100 gets no comma at
    // all. 1e12 takes the exponent form because its 5 characters are shorter than the 13 of the
    // plain number.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1234.5, "1234,5"}, {0.1, "0,1"},    {0.1 + 0.2, "0,30000000000000004"},
        {100, "100"},       {-5, "-5"},      {999999999999.99, "999999999999,99"},
        {1e12, "1e+12"},    {1e-7, "1e-07"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CellAmountText(c.value), c.text) << c.value;
}

struct PhraseCase {
    const char* name;
    CellArgument amount;
    // The cases fix the meaning: 0 or omitted gives the amount alone, 1 takes the VAT as contained
    // in it, 2 adds the VAT on top. Other numbers, fractions and text give no phrase.
    CellArgument mode;
    // In percent. Omitted with mode 1 it counts as 18: 1234.50 x 18 / 118 = 188.31, leaving
    // 1046.19.
    CellArgument rate;
    std::optional<std::string> phrase;
};

class AmountInWordsPhraseTest : public ::testing::TestWithParam<PhraseCase> {};

TEST_P(AmountInWordsPhraseTest, GivesTheWindowsPhraseOrNone)
{
    const PhraseCase& c = GetParam();
    EXPECT_EQ(AmountInWordsPhrase(c.amount, c.mode, c.rate), c.phrase);
}

const Omitted kOmitted;

// With VAT added, 1234.50 x 20 % = 246.90 and the total is 1481.40. In the tie case 100.05 x 20 /
// 120 = 16.675 is shown as 16,68. The limit of a trillion applies to the total too: 900 billion is
// allowed, but with 20 % it becomes 1.08 trillion and gives none. Without VAT a negative rate is
// ignored, yet one beyond single precision is still refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, AmountInWordsPhraseTest,
    ::testing::Values(
        PhraseCase{"number", 1234.5, kOmitted, kOmitted, kPhrase1234},
        PhraseCase{"text_as_typed", std::string("1234,5"), 0.0, kOmitted, kPhrase1234},
        PhraseCase{"text_with_a_full_stop", std::string("1234.5"), kOmitted, kOmitted, std::nullopt},
        PhraseCase{"vat_added", 1234.5, 2.0, 20.0,
                   "1 234,50 руб., НДС- 246,90 руб., итого 1 481,40 руб. (Одна тысяча четыреста восемьдесят один "
                   "рубль, 40 коп.)"},
        PhraseCase{"vat_included_default_rate", 1234.5, 1.0, kOmitted,
                   "1 046,19 руб., НДС- 188,31 руб., итого 1 234,50 руб. (Одна тысяча двести тридцать четыре "
                   "рубля, 50 коп.)"},
        PhraseCase{"tie_rule", std::string("100,05"), 1.0, 20.0,
                   "83,37 руб., НДС- 16,68 руб., итого 100,05 руб. (Сто рублей, 05 коп.)"},
        PhraseCase{"largest", 999999999999.99, kOmitted, kOmitted,
                   "999 999 999 999,99 руб. (Девятьсот девяносто девять миллиардов девятьсот девяносто девять "
                   "миллионов девятьсот девяносто девять тысяч девятьсот девяносто девять рублей, 99 коп.)"},
        // The shortest text of a round hundred billion is "1e+11".
        PhraseCase{"exponent_text", 1e11, kOmitted, kOmitted,
                   "100 000 000 000,00 руб. (Сто миллиардов рублей, 00 коп.)"},
        PhraseCase{"a_trillion", 1e12, kOmitted, kOmitted, std::nullopt},
        PhraseCase{"total_reaches_a_trillion", 9e11, 2.0, 20.0, std::nullopt},
        PhraseCase{"letters", std::string("abc"), kOmitted, kOmitted, std::nullopt},
        PhraseCase{"empty_cell", kOmitted, kOmitted, kOmitted, std::nullopt},
        PhraseCase{"negative", -5.0, kOmitted, kOmitted, std::nullopt},
        PhraseCase{"zero_rate_with_vat", 100.0, 2.0, 0.0, std::nullopt},
        PhraseCase{"negative_rate_with_vat", 100.0, 1.0, -18.0, std::nullopt},
        PhraseCase{"rate_ignored_in_words", 1234.5, 0.0, -18.0, kPhrase1234},
        PhraseCase{"rate_beyond_single_precision", 100.0, 2.0, 1e40, std::nullopt},
        PhraseCase{"rate_just_beyond_single_precision", 100.0, 2.0, 3.5e38, std::nullopt},
        PhraseCase{"rate_beyond_single_precision_in_words", 100.0, 0.0, 1e39, std::nullopt},
        // The window's limit, where no VAT of the amount goes past the amounts' own.
        PhraseCase{"largest_rate", 0.0, 2.0, 3.4e38,
                   "0,00 руб., НДС- 0,00 руб., итого 0,00 руб. (Ноль рублей, 00 коп.)"},
        PhraseCase{"rate_beyond_the_limit_with_vat_included", 1234.5, 1.0, 1e308, std::nullopt},
        PhraseCase{"rate_beyond_the_limit_on_nothing", 0.0, 2.0, 3.5e38, std::nullopt},
        PhraseCase{"rate_as_text", 100.0, 2.0, std::string("20"), std::nullopt},
        PhraseCase{"mode_3", 100.0, 3.0, kOmitted, std::nullopt},
        PhraseCase{"mode_fraction", 100.0, 1.5, kOmitted, std::nullopt},
        PhraseCase{"mode_as_text", 100.0, std::string("1"), kOmitted, std::nullopt},
        PhraseCase{"not_a_number", std::numeric_limits<double>::quiet_NaN(), kOmitted, kOmitted, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

uint16_t X87ControlWord()
{
    uint16_t word;
    // Stores the 16-bit control word in memory. The volatile keeps the compiler from dropping this
    // read or merging it with the later one.
    __asm__ __volatile__("fnstcw %0" : "=m"(word));
    return word;
}

void SetX87ControlWord(uint16_t word)
{
    // Takes effect for the calling thread only, and for all its x87 arithmetic until the next
    // load.
    __asm__ __volatile__("fldcw %0" : : "m"(word));
}

// A host such as Excel runs with Microsoft's setting of the x87 unit, a
// 53-bit mantissa: the function computes in the full extended precision all
// the same and gives the host its setting back.
TEST(AmountInWordsPhrase, ComputesInExtendedPrecisionWhateverTheHostSet)
{
    // Kept so that the rest of the test program gets its own precision back.
    const uint16_t own = X87ControlWord();
    constexpr uint16_t kMicrosoftSetting = 0x027f;
    SetX87ControlWord(kMicrosoftSetting);
    // Just below half a kopeck: x 100 + 0,5 rounds up to a kopeck in double
    // arithmetic, stays below it in extended.
    const auto belowHalfKopeck = AmountInWordsPhrase(std::nextafter(0.005, 0.0), kOmitted, kOmitted);
    // The contained VAT is 1.23 x 20 / 120 = 0.205, exactly between two kopecks, and is expected
    // as 0,21.
    const auto tieRule = AmountInWordsPhrase(std::string("1,23"), 1.0, 20.0);
    // Must be read before the test restores its own setting, or it would no longer show what the
    // function left behind.
    const uint16_t after = X87ControlWord();
    // Comes before the expectations, so that their code already runs under the original setting.
    SetX87ControlWord(own);
    EXPECT_EQ(belowHalfKopeck, "0,00 руб. (Ноль рублей, 00 коп.)");
    EXPECT_EQ(tieRule, "1,01 руб., НДС- 0,21 руб., итого 1,23 руб. (Один рубль, 23 коп.)");
    EXPECT_EQ(after, kMicrosoftSetting);
}

}  // namespace
}  // namespace velmora::office
