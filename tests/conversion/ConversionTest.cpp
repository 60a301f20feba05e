/*
 * Checks the conversion of a typed ruble amount into a money phrase with the rubles in words and,
 * in two modes, the VAT. Tables of cases feed two parameterised tests, one for accepted amounts
 * and one for refused ones. Loops over random and consecutive amounts then compare the conversion
 * with two slower references built here, WholeRublesThroughText for the whole rubles and
 * LiteralPhrase for the complete phrase. The references lean on FormatMoney, the number parser and
 * the words writer, so they check how the steps are combined rather than those helpers. Tests that
 * reuse one ConversionResult would show text left over from an earlier conversion.
 */
#include "conversion/Conversion.h"
#include "conversion/FormatMoney.h"
#include "conversion/RubleWords.h"
#include "platform/runtime/NumberFormat.h"
#include "platform/runtime/NumberParse.h"
#include "texts/ConversionTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <string>

namespace velmora {
namespace {

using Mode = ConversionMode;

// The words for 999 999 999 999, the largest whole rubles accepted. The kopecks are left out so
// that totals ending in 99 and in 95 can share the text.
constexpr const char* kNines =
    "Девятьсот девяносто девять миллиардов девятьсот девяносто девять миллионов "
    "девятьсот девяносто девять тысяч девятьсот девяносто девять рублей";

// One accepted amount with everything the conversion must say about it.
struct PhraseCase {
    Mode mode;
    // Percent, held as a float because the conversion works with the single-precision value of the
    // rate.
    float rate;
    const char* amount;
    // A std::string rather than a literal pointer, since the cases at the edge of the range join
    // their phrase from kNines at run time.
    std::string phrase;
    const char* rubles;  // the whole rubles the words describe
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to name the failing
// case. The mode shows as its number.
void PrintTo(const PhraseCase& c, std::ostream* os)
{
    *os << static_cast<int>(c.mode) << " at " << c.rate << "%: " << c.amount;
}

// Holds no state of its own. It gives the suites below one test body to share, so a new group of
// cases needs only another instantiation.
class ConvertAmountTextPhrase : public ::testing::TestWithParam<PhraseCase> {};

TEST_P(ConvertAmountTextPhrase, BuildsThePhraseAndTheWholeRubles)
{
    const PhraseCase& c = GetParam();
    const ConversionResult result = ConvertAmountText(c.mode, c.amount, c.rate);
    // ASSERT ends the test here on a refusal and prints the reason, as the comparisons below would
    // only repeat that failure.
    ASSERT_TRUE(result.Succeeded()) << ConversionErrorMessage(result.error);
    EXPECT_EQ(result.phrase, c.phrase);
    EXPECT_EQ(result.wholeRubles, c.rubles);
    const std::string rubles = c.rubles;
    // The padded form is 12 characters wide: "1234" gets eight zeroes in front. A case with more
    // than 12 digits would wrap the unsigned subtraction round to a huge count, so the tables must
    // stay within 12.
    EXPECT_EQ(result.paddedWholeRubles, std::string(12 - rubles.size(), '0') + rubles);
    // The words end in a space of their own, so the ruble word follows with no separator: "Пять "
    // and "рублей" give " (Пять рублей, ". The bracket and the comma in the search pin both ends
    // of the pair.
    EXPECT_NE(result.phrase.find(" (" + result.words + result.rubleWord + ", "), std::string::npos);
    EXPECT_TRUE(result.failedAmountText.empty());
}

// Taken with VAT, 1234,5 at 18 % splits into 1234,5 x 100 / 118 = 1046,186, shown as 1 046,19, and
// the remaining 188,314, shown as 188,31. Taken without VAT it gains 222,21 and totals 1 456,71.
// The words follow the total, not the price. The amount 999,995 shows a rounding that carries into
// the next thousand.
INSTANTIATE_TEST_SUITE_P(
    Examples, ConvertAmountTextPhrase,
    ::testing::Values(
        PhraseCase{Mode::AmountInWords, 18, "1234,5",
                   "1 234,50 руб. (Одна тысяча двести тридцать четыре рубля, 50 коп.)", "1234"},
        PhraseCase{Mode::PriceWithoutVat, 18, "1234,5",
                   "1 234,50 руб., НДС- 222,21 руб., итого 1 456,71 руб. (Одна тысяча четыреста пятьдесят шесть "
                   "рублей, 71 коп.)",
                   "1456"},
        PhraseCase{Mode::PriceWithVat, 18, "1234,5",
                   "1 046,19 руб., НДС- 188,31 руб., итого 1 234,50 руб. (Одна тысяча двести тридцать четыре рубля, "
                   "50 коп.)",
                   "1234"},
        PhraseCase{Mode::PriceWithoutVat, 18, "100",
                   "100,00 руб., НДС- 18,00 руб., итого 118,00 руб. (Сто восемнадцать рублей, 00 коп.)", "118"},
        PhraseCase{Mode::PriceWithVat, 18, "118",
                   "100,00 руб., НДС- 18,00 руб., итого 118,00 руб. (Сто восемнадцать рублей, 00 коп.)", "118"},
        PhraseCase{Mode::PriceWithVat, 18, "1000",
                   "847,46 руб., НДС- 152,54 руб., итого 1 000,00 руб. (Одна тысяча рублей, 00 коп.)", "1000"},
        PhraseCase{Mode::PriceWithoutVat, 10, "1234,5",
                   "1 234,50 руб., НДС- 123,45 руб., итого 1 357,95 руб. (Одна тысяча триста пятьдесят семь рублей, "
                   "95 коп.)",
                   "1357"},
        PhraseCase{Mode::AmountInWords, 18, "0", "0,00 руб. (Ноль рублей, 00 коп.)", "0"},
        PhraseCase{Mode::AmountInWords, 18, "0,5", "0,50 руб. (Ноль рублей, 50 коп.)", "0"},
        PhraseCase{Mode::AmountInWords, 18, "12,345", "12,35 руб. (Двенадцать рублей, 35 коп.)", "12"},
        PhraseCase{Mode::AmountInWords, 18, "999,995", "1 000,00 руб. (Одна тысяча рублей, 00 коп.)", "1000"},
        PhraseCase{Mode::AmountInWords, 18, "2000001,1", "2 000 001,10 руб. (Два миллиона один рубль, 10 коп.)",
                   "2000001"},
        // The VAT 0,765 rounds up, the total 5,015 rounds down on its binary value.
        PhraseCase{Mode::PriceWithoutVat, 18, "4,25",
                   "4,25 руб., НДС- 0,77 руб., итого 5,01 руб. (Пять рублей, 01 коп.)", "5"}));

// Net and VAT both showing a third decimal 5: the net gives back a kopeck.
INSTANTIATE_TEST_SUITE_P(
    TieRule, ConvertAmountTextPhrase,
    ::testing::Values(PhraseCase{Mode::PriceWithVat, 20, "0,03",
                                 "0,02 руб., НДС- 0,01 руб., итого 0,03 руб. (Ноль рублей, 03 коп.)", "0"},
                      PhraseCase{Mode::PriceWithVat, 20, "12,03",
                                 "10,02 руб., НДС- 2,01 руб., итого 12,03 руб. (Двенадцать рублей, 03 коп.)", "12"},
                      PhraseCase{Mode::PriceWithVat, 20, "100,05",
                                 "83,37 руб., НДС- 16,68 руб., итого 100,05 руб. (Сто рублей, 05 коп.)", "100"},
                      PhraseCase{Mode::PriceWithVat, 20, "1,23",
                                 "1,01 руб., НДС- 0,21 руб., итого 1,23 руб. (Один рубль, 23 коп.)", "1"},
                      // Net 0,125 has the third decimal 5, the VAT 0,1 has none: a missing
                      // digit counts as not 5, so the net keeps its own rounding.
                      PhraseCase{Mode::PriceWithVat, 80, "0,225",
                                 "0,13 руб., НДС- 0,10 руб., итого 0,23 руб. (Ноль рублей, 23 коп.)", "0"}));

// The largest accepted total is 999 999 999 999,99. Without VAT, the price 847457627118,6 gains
// 152542372881,348 and reaches 999999999999,948, which rounds to ,95 and just fits. The text
// 1e-400 is a valid number too small for a double and ends as zero. Spaces around the number and
// exponent notation are accepted.
INSTANTIATE_TEST_SUITE_P(
    EdgesOfTheRange, ConvertAmountTextPhrase,
    ::testing::Values(
        // A negative amount that rounds to 0,00 is no negative money text.
        PhraseCase{Mode::AmountInWords, 18, "-0,004", "0,00 руб. (Ноль рублей, 00 коп.)", "0"},
        PhraseCase{Mode::AmountInWords, 18, " 1e1 ", "10,00 руб. (Десять рублей, 00 коп.)", "10"},
        PhraseCase{Mode::AmountInWords, 18, "1e-400", "0,00 руб. (Ноль рублей, 00 коп.)", "0"},
        PhraseCase{Mode::AmountInWords, 18, "999999999999,99",
                   "999 999 999 999,99 руб. (" + std::string(kNines) + ", 99 коп.)", "999999999999"},
        PhraseCase{Mode::PriceWithVat, 18, "999999999999,99",
                   "847 457 627 118,64 руб., НДС- 152 542 372 881,35 руб., итого 999 999 999 999,99 руб. (" +
                       std::string(kNines) + ", 99 коп.)",
                   "999999999999"},
        PhraseCase{Mode::PriceWithoutVat, 18, "847457627118,6",
                   "847 457 627 118,60 руб., НДС- 152 542 372 881,35 руб., итого 999 999 999 999,95 руб. (" +
                       std::string(kNines) + ", 95 коп.)",
                   "999999999999"}));

// One refused amount. There is no rate field because the test below uses 18 % throughout, and the
// totals in the PriceWithoutVat cases depend on that.
struct FailureCase {
    Mode mode;
    const char* amount;
    ConversionError error;
    const char* failedAmountText;  // the figure the words were to describe, as text
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << static_cast<int>(c.mode) << ": \"" << c.amount << '"';
}

class ConvertAmountTextFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ConvertAmountTextFailure, RefusesTheAmountAndGivesNoPhrase)
{
    const FailureCase& c = GetParam();
    // With the rate fixed at 18, a price without VAT fails on 1,18 times its value: -5 reports
    // "-5,9".
    const ConversionResult result = ConvertAmountText(c.mode, c.amount, 18.0f);
    EXPECT_EQ(result.error, c.error);
    EXPECT_FALSE(result.Succeeded());
    EXPECT_EQ(result.failedAmountText, c.failedAmountText);
    // A refusal must leave no half-built text that a caller could show as a result.
    EXPECT_EQ(result.phrase, "");
    EXPECT_EQ(result.words, "");
}

constexpr ConversionError kInvalid = ConversionError::InvalidInput;
constexpr ConversionError kTooLarge = ConversionError::AmountTooLarge;

// The limit is tested after rounding to kopecks: 999999999999,995 rounds up to 10^12 and is too
// large, and -0,005 rounds to minus one kopeck and is invalid, while -0,004 above passes as zero.
// A number beyond the range of a double, such as 1e400, counts as invalid, whereas 1e308 still
// fits a double and is merely too large. The decimal separator is the comma, so "12.5" does not
// parse.
INSTANTIATE_TEST_SUITE_P(
    AmountInWords, ConvertAmountTextFailure,
    ::testing::Values(FailureCase{Mode::AmountInWords, "", kInvalid, ""},
                      FailureCase{Mode::AmountInWords, "12,3,4", kInvalid, "12,3,4"},
                      FailureCase{Mode::AmountInWords, "12.5", kInvalid, "12.5"},
                      // The typed text comes back, not the zero-padded "0000000000-5".
                      FailureCase{Mode::AmountInWords, "-5", kInvalid, "-5"},
                      FailureCase{Mode::AmountInWords, "-0,005", kInvalid, "-0,005"},
                      FailureCase{Mode::AmountInWords, "1e400", kInvalid, "1e400"},
                      FailureCase{Mode::AmountInWords, "-1e400", kInvalid, "-1e400"},
                      FailureCase{Mode::AmountInWords, "1000000000000", kTooLarge, "1000000000000"},
                      FailureCase{Mode::AmountInWords, "999999999999,995", kTooLarge, "999999999999,995"},
                      FailureCase{Mode::AmountInWords, "1e15", kTooLarge, "1e15"},
                      FailureCase{Mode::AmountInWords, "1e308", kTooLarge, "1e308"}));

// A price with VAT is itself the figure in words.
INSTANTIATE_TEST_SUITE_P(PriceWithVat, ConvertAmountTextFailure,
                         ::testing::Values(FailureCase{Mode::PriceWithVat, "", kInvalid, ""},
                                           FailureCase{Mode::PriceWithVat, "12,3,4", kInvalid, "12,3,4"},
                                           FailureCase{Mode::PriceWithVat, "-5", kInvalid, "-5"},
                                           FailureCase{Mode::PriceWithVat, "1e400", kInvalid, "1e400"},
                                           FailureCase{Mode::PriceWithVat, "1000000000000", kTooLarge,
                                                       "1000000000000"},
                                           FailureCase{Mode::PriceWithVat, "2e12", kTooLarge, "2e12"}));

// A price that does not parse gives no figure; otherwise the figure is the
// total, printed in general format.
INSTANTIATE_TEST_SUITE_P(
    PriceWithoutVat, ConvertAmountTextFailure,
    ::testing::Values(FailureCase{Mode::PriceWithoutVat, "", kInvalid, ""},
                      FailureCase{Mode::PriceWithoutVat, "12,3,4", kInvalid, ""},
                      FailureCase{Mode::PriceWithoutVat, "-5", kInvalid, "-5,9"},
                      FailureCase{Mode::PriceWithoutVat, "1e400", kInvalid, "1,18E400"},
                      FailureCase{Mode::PriceWithoutVat, "999999999999", kTooLarge, "1179999999998,82"},
                      // The price is in range; the total 1 000 000 000 000,007 is not.
                      FailureCase{Mode::PriceWithoutVat, "847457627118,65", kTooLarge, "1000000000000,01"}));

// A result written over again holds the last conversion alone.
TEST(ConvertAmountTextInto, StartsEveryPartAfreshForEveryConversion)
{
    // The order matters: a long success, a refusal, then a short success. Text surviving from the
    // first conversion would show in the second, and a failed amount surviving from the second
    // would show in the third.
    ConversionResult result;
    ConvertAmountTextInto(Mode::AmountInWords, "21021021021", 18.0f, result);
    ASSERT_TRUE(result.Succeeded());
    ConvertAmountTextInto(Mode::AmountInWords, "-5", 18.0f, result);
    EXPECT_EQ(result.error, ConversionError::InvalidInput);
    EXPECT_EQ(result.failedAmountText, "-5");
    // The joined string is empty only if each of the five parts is, so one comparison covers them
    // all.
    EXPECT_EQ(result.phrase + result.words + result.rubleWord + result.wholeRubles + result.paddedWholeRubles, "");
    ConvertAmountTextInto(Mode::AmountInWords, "5", 18.0f, result);
    ASSERT_TRUE(result.Succeeded());
    EXPECT_EQ(result.words, "Пять ");
    EXPECT_EQ(result.rubleWord, "рублей");
    EXPECT_EQ(result.wholeRubles, "5");
    EXPECT_EQ(result.paddedWholeRubles, "000000000005");
    EXPECT_EQ(result.failedAmountText, "");
    EXPECT_EQ(result.phrase, "5,00 руб. (Пять рублей, 00 коп.)");
}

// The whole rubles as the conversion defines them: the money text of the
// amount with its spaces removed, read back, floored and printed.
std::string WholeRublesThroughText(const std::string& amountText)
{
    // The text must parse, since the optional is dereferenced unchecked. Rounding to kopecks comes
    // before the floor: 999,995 becomes "1 000,00", then "1000,00" without its space, and gives
    // 1000, where flooring the amount directly would give 999.
    std::string money = FormatMoney(static_cast<double>(*TryParseExtended(amountText)));
    std::erase(money, ' ');
    return FloatToStrGeneral(std::floor(static_cast<double>(*TryParseExtended(money))));
}

TEST(ConvertAmountText, TakesTheWholeRublesOfTheMoneyText)
{
    // A fixed seed repeats the same engine values on every run, so a failure can be reproduced.
    std::mt19937_64 random(5150);
    // Drawing the exponent instead of the amount spreads the cases evenly over the magnitudes from
    // 0,001 to 10^12. A uniform amount would nearly always have 11 or 12 digits.
    std::uniform_real_distribution<double> exponent(-3, 12);
    for (int i = 0; i < 100'000; ++i) {
        double amount = std::pow(10.0, exponent(random));
        // About a third of the amounts get a fraction at or just under the point where rounding to
        // kopecks carries into the next ruble, the place where the whole rubles are easiest to get
        // wrong.
        if (random() % 3 == 0)
            amount = std::floor(amount) + (random() % 2 ? 0.995 : 0.9949999999);
        // The cap keeps a large amount with the fraction 0,995 from rounding up to 10^12, which
        // would be refused and fail the assertion below.
        const std::string text = FloatToStrGeneral(std::min(amount, 999999999999.99));
        const ConversionResult result = ConvertAmountText(Mode::AmountInWords, text, 18.0f);
        ASSERT_TRUE(result.Succeeded()) << text;
        ASSERT_EQ(result.wholeRubles, WholeRublesThroughText(text)) << text;
    }
}

// The conversion done literally, step by step on texts, for amounts below
// 10^12 rubles; nothing when a step fails or the amount is negative.
std::optional<std::string> LiteralPhrase(Mode mode, float storedRate, const std::string& edit2Text,
                                         const std::string& typed)
{
    // Widening keeps the error of the float: 0.1f stays 0,100000001490116 and does not become 0,1
    // again.
    const long double rate = storedRate;
    // This is the double 0.01 widened, not the closer constant 0.01L. The difference can decide
    // which way a tie rounds, so the two are not interchangeable.
    const long double hundredth = static_cast<long double>(0.01);
    auto parse = [](const std::string& text) { return TryParseExtended(text); };
    auto withoutSpaces = [](std::string text) {
        std::erase(text, ' ');
        return text;
    };
    // The text whose number goes into words: the typed amount, the price with VAT, or the printed
    // total when VAT is added. In the VAT modes the value of typed is replaced.
    std::string edit1 = typed;
    if (mode == Mode::PriceWithVat)
        edit1 = edit2Text;
    if (mode == Mode::PriceWithoutVat) {
        const auto s = parse(edit2Text);
        if (!s)
            return std::nullopt;
        // At 18 %, a price of 100 gives 18 + 100 = 118. The sum is formed in extended precision
        // and rounded only when printed.
        edit1 = FloatToStrGeneral(*s * rate * hundredth + *s);
    }
    // For a price without VAT this parses the printed total, which serves to refuse bad or
    // negative figures. The words take the unprinted total below.
    const auto x = parse(edit1);
    // A negative amount of 12 digits or more would lose its minus sign in the
    // grouping instead of failing in the words: refused as every negative.
    if (!x || KopeckCount(static_cast<double>(*x)) < 0)
        return std::nullopt;
    // With VAT added, the words say the whole rubles of the total figure.
    double inWords = static_cast<double>(*x);
    // Printing can round the total: 1000000000000,007 prints as 1000000000000,01. The total is
    // therefore computed again from the price, so that the words and the figure start from the
    // same value.
    if (mode == Mode::PriceWithoutVat) {
        const long double s = *parse(edit2Text);
        inWords = static_cast<double>(s * rate * hundredth + s);
    }
    const std::string whole = FloatToStrGeneral(
        std::floor(static_cast<double>(*parse(withoutSpaces(FormatMoney(inWords))))));
    // The words take the whole rubles as plain digits, at most 12 of them.
    if (whole.empty() || whole.size() > 12 || whole.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    // The writer needs room for kWordsWriteSlack bytes beyond the longest words. The length of the
    // result comes from the returned end pointer.
    char words[kLongestRublesInWords + kWordsWriteSlack];
    std::string_view rubleWord;
    // The check above leaves 1 to 12 digits, so std::stoull can neither throw nor overflow here.
    const char* wordsEnd = WriteRublesInWords(std::stoull(whole), words, rubleWord);
    const std::string w = std::string(words, static_cast<size_t>(wordsEnd - words)) + std::string(rubleWord);
    // The kopecks are the last two characters of the money text: "1 234,50" gives ", 50 коп.)".
    // Reading them from the formatted text keeps words and figures in step after rounding.
    auto kopeckText = [](const std::string& money) { return ", " + money.substr(money.size() - 2) + " коп.)"; };
    if (mode == Mode::AmountInWords) {
        const std::string f = FormatMoney(static_cast<double>(*parse(typed)));
        return f + " руб. (" + w + kopeckText(f);
    }
    if (mode == Mode::PriceWithVat) {
        const long double g = *parse(edit2Text);
        // The price already holds the tax, so the net is its share 100 / (100 + rate): 118 at 18 %
        // gives 100.
        const long double q = g * 100 / (100 + rate);
        const double n = static_cast<double>(q);
        // The VAT is the remainder of the unrounded net. Subtracting the double n instead would
        // carry its rounding error into the VAT.
        const double v = static_cast<double>(g - q);
        // A figure printed in exponent form has no third digit after the comma.
        auto thirdIsFive = [](double value) {
            // The printed whole part gives the position of the comma. For 10,025 it is "10", so
            // the third decimal is at index 2 + 3 = 5, which holds '5'. For 0,1 the text ends
            // before that index and the answer is no.
            const std::string t = FloatToStrGeneral(value);
            const std::string i = FloatToStrGeneral(std::floor(value));
            return t.find('E') == std::string::npos && t.size() > i.size() + 3 && t[i.size() + 3] == '5';
        };
        std::string netText = FormatMoney(n);
        // At 20 %, the price 12,03 splits into 10,025 and 2,005, which format as 10,03 and 2,01
        // and together exceed the price by a kopeck. Taking one off the net gives 10,02. The test
        // looks at the digits, not at the direction of rounding: at 1,23 the net 1,025 formats as
        // 1,02 and still becomes 1,01.
        if (thirdIsFive(n) && thirdIsFive(v))
            netText = FormatMoney(static_cast<double>(*parse(withoutSpaces(netText)) - hundredth));
        const std::string f = FormatMoney(static_cast<double>(g));
        return netText + " руб., НДС- " + FormatMoney(v) + " руб., итого " + f + " руб. (" + w + kopeckText(f);
    }
    const long double s = *parse(edit2Text);
    const long double v = s * rate * hundredth;
    // The total adds the unrounded VAT, not the printed one, so the three figures may differ by a
    // kopeck, as 4,25 and 0,77 beside 5,01.
    const std::string f = FormatMoney(static_cast<double>(v + s));
    return FormatMoney(static_cast<double>(s)) + " руб., НДС- " + FormatMoney(static_cast<double>(v)) +
           " руб., итого " + f + " руб. (" + w + kopeckText(f);
}

TEST(ConvertAmountText, AgreesWithTheLiteralStepsOnRandomAmountsModesAndRates)
{
    std::mt19937_64 random(777);
    const float rates[] = {18, 20, 10, 0.1f, 18.5f, 7, 100, 80};
    const Mode modes[] = {Mode::AmountInWords, Mode::PriceWithVat, Mode::PriceWithoutVat};
    // One result written over again, as velmora-convert does.
    ConversionResult result;
    for (int i = 0; i < 100'000; ++i) {
        // The remainder is taken first and then shifted right by 0 to 36 bits, which mixes short
        // and long amounts. Below 10^11, even the 100 % rate keeps the total far under 10^12, so
        // no case here can be too large.
        std::string amount = std::to_string(random() % 100'000'000'000ULL >> (random() % 37));
        switch (random() % 5) {
        case 0:
            break;
        case 1:
            amount += "," + std::to_string(random() % 100);
            break;
        case 2:
            // Up to eight decimals, without leading zeroes: 5 gives ",5".
            amount += "," + std::to_string(random() % 100'000'000);
            break;
        case 3:
            // The appended 5 mostly lands on the third decimal, as in "12,345", to bring up
            // rounding ties. A single random digit moves it to the second, as in ",75".
            amount += "," + std::to_string(random() % 100) + "5";
            break;
        default:
            // The exponent form covers e-0 to e-3 and is the only branch that makes negative
            // amounts. Those that round to zero kopecks must still succeed.
            amount = (random() % 2 ? "-" : "") + amount + "e-" + std::to_string(random() % 4);
            break;
        }
        const Mode mode = modes[random() % 3];
        const float rate = rates[random() % 8];
        // The same amount stands for both inputs, as each mode reads just one of them.
        const auto expected = LiteralPhrase(mode, rate, amount, amount);
        ConvertAmountTextInto(mode, amount, rate, result);
        // With well-formed texts and totals in range, a negative figure is the one reason left for
        // a refusal, hence the single expected error.
        if (!expected) {
            ASSERT_EQ(result.error, ConversionError::InvalidInput) << amount;
            continue;
        }
        ASSERT_TRUE(result.Succeeded()) << amount;
        ASSERT_EQ(result.phrase, *expected) << amount << " at " << rate;
    }
}

// The tie rule comes up often at these rates: every price of up to 2 000
// rubles with two decimals, and with a third decimal 5.
TEST(ConvertAmountText, AgreesWithTheLiteralStepsOnEveryPriceWithVatUpToTwoThousandRubles)
{
    for (const float rate : {20.0f, 25.0f}) {
        for (int kopecks = 0; kopecks <= 200'000; ++kopecks) {
            const std::string rubles = std::to_string(kopecks / 100) + ",";
            // Adding 100 and dropping the first digit keeps the leading zero: 5 kopecks give "105"
            // and then "05".
            const std::string cents = std::to_string(100 + kopecks % 100).substr(1);
            for (const std::string& amount : {rubles + cents, rubles + cents + "5"}) {
                const auto expected = LiteralPhrase(Mode::PriceWithVat, rate, amount, amount);
                // No price in this range is negative or too large, so an empty reference is a
                // failure of the reference itself. The check also guards the dereference below.
                ASSERT_TRUE(expected.has_value()) << amount;
                const ConversionResult result = ConvertAmountText(Mode::PriceWithVat, amount, rate);
                ASSERT_TRUE(result.Succeeded()) << amount;
                ASSERT_EQ(result.phrase, *expected) << amount << " at " << rate;
            }
        }
    }
}

// An exact 0,1 % would give 1 000 000,00 rubles of VAT, so the extra kopeck shows that the float
// is used as stored.
TEST(ConvertAmountText, TakesTheRateAsASinglePrecisionValue)
{
    // 0,1 % is stored as 0,100000001490116: 1 000 000 000 rubles give 1 000 000,01 rubles of VAT.
    EXPECT_EQ(ConvertAmountText(Mode::PriceWithoutVat, "1000000000", 0.1f).phrase,
              "1 000 000 000,00 руб., НДС- 1 000 000,01 руб., итого 1 001 000 000,01 руб. "
              "(Один миллиард один миллион рублей, 01 коп.)");
}

TEST(ConversionErrorMessage, GivesTheInvalidInputWarningAndATooLargeWarning)
{
    EXPECT_STREQ(ConversionErrorMessage(ConversionError::InvalidInput),
                 "Вы ввели данные, содержащие недопустимые символы.");
    EXPECT_STREQ(ConversionErrorMessage(ConversionError::AmountTooLarge), kAmountTooLargeMessage);
    // The two warnings must differ in content, or the user could not tell a number that is too
    // large from a mistyped one.
    EXPECT_STRNE(kAmountTooLargeMessage, kInvalidInputMessage);
    EXPECT_STREQ(kWarningCaption, "Внимание!");
}

TEST(ConvertAmountText, NegativeRateIsRefusedInTheVatModesOnly)
{
    for (Mode mode : {Mode::PriceWithVat, Mode::PriceWithoutVat}) {
        const ConversionResult result = ConvertAmountText(mode, "100", -18.0f);
        EXPECT_EQ(result.error, ConversionError::NegativeRate);
        EXPECT_EQ(result.phrase, "");
        EXPECT_STREQ(ConversionErrorMessage(result.error),
                     "Процентная ставка НДС не может быть отрицательной. Установите ставку кнопкой «Установка НДС».");
    }
    // The figure in words: the price itself, or the total it would have had.
    EXPECT_EQ(ConvertAmountText(Mode::PriceWithVat, "100", -18.0f).failedAmountText, "100");
    // The refused total is still computed with the negative rate: 100 - 18 = 82.
    EXPECT_EQ(ConvertAmountText(Mode::PriceWithoutVat, "100", -18.0f).failedAmountText, "82");
    // Plain words use no VAT, so the rate plays no part in this mode.
    EXPECT_TRUE(ConvertAmountText(Mode::AmountInWords, "100", -18.0f).Succeeded());
    // Zero is the lowest rate accepted and leaves the total equal to the price.
    EXPECT_EQ(ConvertAmountText(Mode::PriceWithoutVat, "100", 0.0f).phrase,
              "100,00 руб., НДС- 0,00 руб., итого 100,00 руб. (Сто рублей, 00 коп.)");
}

// Net and VAT below 0,0001 print in exponent form; their mantissa digits are
// no third digit after the comma, so no kopeck is taken off a net of nothing.
TEST(ConvertAmountText, TieRuleIgnoresFiguresInExponentForm)
{
    // The net is about 2,545E-9 and the VAT about 2,545E-10. With the whole part "0", the third
    // decimal would be looked for at index 4, and both mantissas hold a 5 there. Without the
    // exponent check the rule would apply and take a kopeck off 0,00.
    EXPECT_EQ(ConvertAmountText(Mode::PriceWithVat, "0,0000000028", 10.0f).phrase,
              "0,00 руб., НДС- 0,00 руб., итого 0,00 руб. (Ноль рублей, 00 коп.)");
}

}  // namespace
}  // namespace velmora
