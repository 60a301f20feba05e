// The window's side of a conversion: the field each mode reads, what Edit1
// shows next and what the shared state keeps.
#include "shell/WindowConversion.h"

#include <gtest/gtest.h>

#include <ostream>

namespace velmora {
namespace {

using Mode = ConversionMode;

struct FieldsCase {
    Mode mode;
    const char* edit1;
    const char* edit2;
    ConversionError error;
    const char* edit1After;
    friend void PrintTo(const FieldsCase& c, std::ostream* out)
    {
        *out << static_cast<int>(c.mode) << ": \"" << c.edit1 << "\" / \"" << c.edit2 << '"';
    }
};

class WindowFields : public ::testing::TestWithParam<FieldsCase> {};

TEST_P(WindowFields, ConvertTheFieldOfTheModeAndSetEdit1)
{
    const FieldsCase& c = GetParam();
    UMainState state;
    state.ResultText = "текущая фраза";
    state.LastResultText = "прошлая фраза";
    state.WordsText = "Три ";
    const WindowConversionOutcome outcome = ConvertWindowFields(c.mode, c.edit1, c.edit2, state);
    EXPECT_EQ(outcome.error, c.error);
    EXPECT_EQ(outcome.edit1Text, c.edit1After);
    EXPECT_EQ(state.LastResultText, "прошлая фраза");
    if (!outcome.Succeeded()) {
        EXPECT_EQ(state.ResultText, "текущая фраза");
        EXPECT_EQ(state.WordsText, "Три ");
    }
}

constexpr ConversionError kNone = ConversionError::None;
constexpr ConversionError kInvalid = ConversionError::InvalidInput;
constexpr ConversionError kTooLarge = ConversionError::AmountTooLarge;

// The field the mode does not read holds no number, so reading it fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowFields,
    ::testing::Values(FieldsCase{Mode::AmountInWords, "1234,5", "не число", kNone, "000000001234"},
                      FieldsCase{Mode::PriceWithVat, "не число", "1234,5", kNone, "000000001234"},
                      FieldsCase{Mode::PriceWithoutVat, "не число", "1234,5", kNone, "000000001456"},
                      // After a refusal Edit1 shows the figure the words were to describe.
                      FieldsCase{Mode::AmountInWords, "-5", "5", kInvalid, "-5"},
                      FieldsCase{Mode::AmountInWords, "", "5", kInvalid, ""},
                      FieldsCase{Mode::PriceWithVat, "77", "", kInvalid, ""},
                      FieldsCase{Mode::PriceWithVat, "77", "12,3,4", kInvalid, "12,3,4"},
                      FieldsCase{Mode::PriceWithoutVat, "77", "-5", kInvalid, "-5,9"},
                      FieldsCase{Mode::PriceWithoutVat, "77", "999999999999", kTooLarge, "1179999999998,82"},
                      // A price that does not read leaves Edit1 as it was.
                      FieldsCase{Mode::PriceWithoutVat, "77", "", kInvalid, "77"},
                      FieldsCase{Mode::PriceWithoutVat, "77", "12,3,4", kInvalid, "77"}));

TEST(WindowConversion, KeepsThePhraseAndItsPartsAtTheStatesRate)
{
    UMainState state;
    state.NDSRate = 10.0f;
    ASSERT_TRUE(ConvertWindowFields(Mode::PriceWithoutVat, "", "1234,5", state).Succeeded());
    EXPECT_EQ(state.ResultText,
              "1 234,50 руб., НДС- 123,45 руб., итого 1 357,95 руб. (Одна тысяча триста "
              "пятьдесят семь рублей, 95 коп.)");
    EXPECT_EQ(state.RublesText, "1357");
    EXPECT_EQ(state.WordsText, "Одна тысяча триста пятьдесят семь ");
    EXPECT_EQ(state.RubleWord, "рублей");
    EXPECT_EQ(state.NDSRate, 10.0f);
}

// A price plus VAT at a negative rate (a hand-edited settings file) is
// refused with the total it would have had in Edit1, also when that total
// reads as the price did.
TEST(WindowConversion, ShowsTheTotalOfARefusedRateEvenWhenItIsThePrice)
{
    UMainState state;
    state.NDSRate = -18.0f;
    const WindowConversionOutcome outcome = ConvertWindowFields(Mode::PriceWithoutVat, "77", "0", state);
    EXPECT_EQ(outcome.error, ConversionError::NegativeRate);
    EXPECT_EQ(outcome.edit1Text, "0");
}

}  // namespace
}  // namespace velmora
