// Regression tests for what the fuzz targets found in the conversion.
#include "MoneyText.h"
#include "PhraseParts.h"
#include "ReferenceWords.h"
#include "conversion/Conversion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace velmora::fuzz {
namespace {

// A signed money text in kopecks: "-" before a sound money text.
std::optional<int64_t> SignedKopecks(std::string_view text)
{
    const bool negative = text.starts_with("-");
    const auto kopecks = MoneyTextKopecks(negative ? text.substr(1) : text);
    if (!kopecks)
        return std::nullopt;
    return negative ? -static_cast<int64_t>(*kopecks) : static_cast<int64_t>(*kopecks);
}

struct NegativeRateCase {
    ConversionMode mode;
    float rate;
    const char* price;
    int64_t vatKopecks;  // the VAT the phrase must show, to the kopeck
};

class NegativeRateFigures : public ::testing::TestWithParam<NegativeRateCase> {};

// The settings file may hold a negative rate. Refusing the conversion is
// sound; so is a phrase whose negative figure is printed as a signed money
// text that adds up with the others.
TEST_P(NegativeRateFigures, AreRefusedOrPrintedWithTheirSign)
{
    const NegativeRateCase& c = GetParam();
    const ConversionResult outcome = ConvertAmountText(c.mode, c.price, c.rate);
    if (!outcome.Succeeded()) {
        EXPECT_EQ(outcome.error, ConversionError::NegativeRate);
        return;
    }
    const auto parts = SplitPhrase(c.mode, outcome.phrase);
    ASSERT_TRUE(parts) << outcome.phrase;
    const auto net = SignedKopecks(parts->figures[0]);
    const auto vat = SignedKopecks(parts->figures[1]);
    const auto total = SignedKopecks(parts->figures[2]);
    ASSERT_TRUE(net && vat && total) << outcome.phrase;
    EXPECT_EQ(*vat, c.vatKopecks) << outcome.phrase;
    EXPECT_LE(std::abs(*net + *vat - *total), 1) << outcome.phrase;
}

INSTANTIATE_TEST_SUITE_P(
    FuzzFindings, NegativeRateFigures,
    ::testing::Values(NegativeRateCase{ConversionMode::PriceWithoutVat, -100.0f, "0,5", -50},
                      NegativeRateCase{ConversionMode::PriceWithoutVat, -18.0f, "123", -2214},
                      NegativeRateCase{ConversionMode::PriceWithoutVat, -50.0f, "999999999999,99", -49999999999999},
                      NegativeRateCase{ConversionMode::PriceWithVat, -50.0f, "100", -10000}),
    [](const ::testing::TestParamInfo<NegativeRateCase>& info) { return "case" + std::to_string(info.index); });

// "1e400" reads as an extended number but no double holds it: it is refused
// as invalid input, as the window has always refused such texts.
TEST(FuzzFindings, AmountBeyondTheDoubleRangeIsInvalid)
{
    EXPECT_EQ(ConvertAmountText(ConversionMode::AmountInWords, "1e400", 18.0f).error, ConversionError::InvalidInput);
    EXPECT_EQ(ConvertAmountText(ConversionMode::PriceWithVat, "1e400", 18.0f).error, ConversionError::InvalidInput);
}

// A price far below a kopeck has a net and VAT below 0,0001, printed in
// exponent form; the tie rule must not read their digits as the third after
// the comma and take a kopeck off a net of nothing.
TEST(FuzzFindings, TinyPriceWithVatGivesZeroFigures)
{
    for (const char* price : {"0,0000000028", "280E-011"}) {
        const ConversionResult result = ConvertAmountText(ConversionMode::PriceWithVat, price, 10.0f);
        ASSERT_TRUE(result.Succeeded()) << price;
        EXPECT_EQ(result.phrase, "0,00 руб., НДС- 0,00 руб., итого 0,00 руб. (Ноль рублей, 00 коп.)") << price;
    }
}

// The words of a price plus VAT say the total that the phrase shows, to the
// ruble, also where the total's 15 printed digits round otherwise.
struct TotalCase {
    float rate;
    const char* price;
};

class WordsOfTheTotal : public ::testing::TestWithParam<TotalCase> {};

TEST_P(WordsOfTheTotal, SayTheWholeRublesOfTheTotalFigure)
{
    const ConversionResult result = ConvertAmountText(ConversionMode::PriceWithoutVat, GetParam().price,
                                                      GetParam().rate);
    ASSERT_TRUE(result.Succeeded());
    const auto parts = SplitPhrase(ConversionMode::PriceWithoutVat, result.phrase);
    ASSERT_TRUE(parts) << result.phrase;
    const auto total = MoneyTextKopecks(parts->figures[2]);
    ASSERT_TRUE(total) << result.phrase;
    EXPECT_EQ(parts->words, RublesInWords(*total / 100)) << result.phrase;
    EXPECT_EQ(result.wholeRubles, std::to_string(*total / 100));
}

INSTANTIATE_TEST_SUITE_P(FuzzFindings, WordsOfTheTotal,
                         ::testing::Values(TotalCase{36.57f, "858539e5"}, TotalCase{2067430.5f, "459"}),
                         [](const ::testing::TestParamInfo<TotalCase>& info) {
                             return "case" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace velmora::fuzz
