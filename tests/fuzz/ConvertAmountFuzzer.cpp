// ConvertAmountText in all three modes with any rate the settings file can
// hold: either a phrase of the mode's template whose figures, words and
// kopecks agree, or the conversion error with no phrase; never anything
// else. FormatMoney on any double: a sound money text of the rounded amount.
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "FuzzedRate.h"
#include "MoneyText.h"
#include "PhraseParts.h"
#include "ReferenceNumber.h"
#include "ReferenceWords.h"
#include "conversion/Conversion.h"
#include "conversion/FormatMoney.h"

#include <cmath>
#include <cstring>
#include <string>

using namespace velmora;
using namespace velmora::fuzz;

namespace {

constexpr double kKopeckLimit = 1e14;  // 10^12 rubles

enum class Verdict { Phrase, InvalidInput, AmountTooLarge, NegativeRate, Either };

const char* ModeName(ConversionMode mode)
{
    switch (mode) {
    case ConversionMode::AmountInWords:
        return "AmountInWords";
    case ConversionMode::PriceWithVat:
        return "PriceWithVat";
    case ConversionMode::PriceWithoutVat:
        return "PriceWithoutVat";
    }
    return "?";
}

struct Case {
    ConversionMode mode;
    float rate;
    std::string amount;

    std::string Describe() const
    {
        char rateText[48];
        std::snprintf(rateText, sizeof rateText, "%.9g", static_cast<double>(rate));
        return std::string(ModeName(mode)) + ", rate " + rateText + ", amount \"" + amount + "\"";
    }
};

// The verdict for an amount that stands for itself in the phrase (the typed
// amount, the price with VAT): refused when it is no number or negative,
// too large from 10^12 rubles on, a phrase otherwise.
Verdict VerdictForAmount(std::string_view text, double& amount)
{
    if (!MatchesAmountSyntax(text))
        return Verdict::InvalidInput;
    const ReferenceValue reference = ReferenceParse(text);
    if (reference.overflow)
        return Verdict::InvalidInput;
    amount = std::fabs(reference.value) > DBL_MAX ? std::copysign(HUGE_VAL, reference.value)
                                                  : static_cast<double>(reference.value);
    // An amount beyond the double range is refused as invalid, like any
    // text that cannot be an amount.
    if (std::isinf(amount))
        return Verdict::InvalidInput;
    const double kopecks = KopeckCount(amount);
    if (kopecks < 0)
        return Verdict::InvalidInput;
    return kopecks < kKopeckLimit ? Verdict::Phrase : Verdict::AmountTooLarge;
}

Verdict ExpectedVerdict(const Case& c, double& amountInWords)
{
    switch (c.mode) {
    case ConversionMode::AmountInWords:
        return VerdictForAmount(c.amount, amountInWords);
    case ConversionMode::PriceWithVat: {
        if (!(c.rate >= 0))
            return Verdict::NegativeRate;
        const Verdict gross = VerdictForAmount(c.amount, amountInWords);
        // Net and VAT may still be out of range for a rate near -100.
        return gross == Verdict::Phrase ? Verdict::Either : gross;
    }
    case ConversionMode::PriceWithoutVat:
        // The price is read before the rate is looked at.
        if (!MatchesAmountSyntax(c.amount) || ReferenceParse(c.amount).overflow)
            return Verdict::InvalidInput;
        return c.rate >= 0 ? Verdict::Either : Verdict::NegativeRate;
    }
    return Verdict::Either;
}

void CheckFailure(const Case& c, const ConversionResult& outcome, Verdict expected)
{
    FUZZ_CHECK(expected != Verdict::Phrase, c.Describe() + ": no phrase");
    FUZZ_CHECK(outcome.error == ConversionError::InvalidInput || outcome.error == ConversionError::AmountTooLarge ||
                   outcome.error == ConversionError::NegativeRate,
               c.Describe() + ": unknown error");
    if (expected == Verdict::NegativeRate)
        FUZZ_CHECK(outcome.error == ConversionError::NegativeRate, c.Describe() + ": not refused for its rate");
    if (expected == Verdict::InvalidInput)
        FUZZ_CHECK(outcome.error == ConversionError::InvalidInput, c.Describe() + ": not refused as invalid");
    if (expected == Verdict::AmountTooLarge)
        FUZZ_CHECK(outcome.error == ConversionError::AmountTooLarge, c.Describe() + ": not refused as too large");
    FUZZ_CHECK(outcome.phrase.empty() && outcome.words.empty(), c.Describe() + ": a phrase with the error");
    if (c.mode == ConversionMode::PriceWithoutVat &&
        (!MatchesAmountSyntax(c.amount) || ReferenceParse(c.amount).overflow))
        FUZZ_CHECK(outcome.failedAmountText.empty(), c.Describe() + ": a figure for a price that does not read");
    if (c.mode != ConversionMode::PriceWithoutVat)
        FUZZ_CHECK(outcome.failedAmountText == c.amount, c.Describe() + ": the failed figure is not the amount text");
}

uint64_t FigureKopecks(const Case& c, std::string_view figure)
{
    const auto kopecks = MoneyTextKopecks(figure);
    FUZZ_CHECK(kopecks, c.Describe() + ": \"" + std::string(figure) + "\" is no money text");
    return *kopecks;
}

// |a - b| in kopecks, within tolerance.
bool Near(long double a, long double b, long double tolerance)
{
    return std::fabs(a - b) <= tolerance;
}

void CheckVatFigures(const Case& c, const std::vector<uint64_t>& k)
{
    const auto net = static_cast<long double>(k[0]);
    const auto vat = static_cast<long double>(k[1]);
    const auto total = static_cast<long double>(k[2]);
    FUZZ_CHECK(Near(net + vat, total, 1), c.Describe() + ": net and VAT are more than a kopeck off the total");
    const long double price = ReferenceParse(c.amount).value * 100;  // in kopecks
    const long double rate = c.rate;
    // Each figure is rounded to double and then to kopecks on its own; the
    // tie rule may take one more kopeck off the net.
    const long double rounding = 1e-12L * (std::fabs(price) + net + vat);
    if (c.mode == ConversionMode::PriceWithoutVat) {
        FUZZ_CHECK(Near(vat, price * rate / 100, 0.5L + rounding),
                   c.Describe() + ": the VAT is not rate percent of the price");
    } else {
        FUZZ_CHECK(Near(vat, price * rate / (100 + rate), 0.5L + rounding),
                   c.Describe() + ": the VAT is not the rate's share of the price");
        FUZZ_CHECK(Near(net, price * 100 / (100 + rate), 1.5L + rounding),
                   c.Describe() + ": the net is not the price less the VAT");
    }
}

void CheckPhrase(const Case& c, const ConversionResult& outcome, Verdict expected, double amountInWords)
{
    FUZZ_CHECK(expected != Verdict::InvalidInput && expected != Verdict::AmountTooLarge &&
                   expected != Verdict::NegativeRate,
               c.Describe() + ": a phrase where the amount should be refused: " + outcome.phrase);
    const std::string& phrase = outcome.phrase;
    const auto parts = SplitPhrase(c.mode, phrase);
    FUZZ_CHECK(parts, c.Describe() + ": the phrase does not follow the template: " + phrase);
    std::vector<uint64_t> kopecks;
    for (std::string_view figure : parts->figures)
        kopecks.push_back(FigureKopecks(c, figure));

    const uint64_t inWords = kopecks.back();
    const uint64_t rubles = inWords / 100;
    const std::string rublesText = std::to_string(rubles);
    FUZZ_CHECK(parts->words == RublesInWords(rubles), c.Describe() + ": the words do not say " + rublesText + ": " +
                                                          phrase + " / expected " + RublesInWords(rubles));
    FUZZ_CHECK(parts->words == outcome.words + outcome.rubleWord, c.Describe() + ": the words and the ruble word");
    FUZZ_CHECK(parts->kopecks == parts->figures.back().substr(parts->figures.back().size() - 2),
               c.Describe() + ": the kopecks in words: " + phrase);
    FUZZ_CHECK(outcome.wholeRubles == rublesText, c.Describe() + ": whole rubles \"" + outcome.wholeRubles + "\"");
    FUZZ_CHECK(outcome.paddedWholeRubles == std::string(12 - rublesText.size(), '0') + rublesText,
               c.Describe() + ": zero-padded whole rubles \"" + outcome.paddedWholeRubles + "\"");
    FUZZ_CHECK(outcome.failedAmountText.empty(), c.Describe() + ": a failed figure beside the phrase");

    if (c.mode != ConversionMode::PriceWithoutVat) {
        FUZZ_CHECK(static_cast<double>(inWords) == KopeckCount(amountInWords),
                   c.Describe() + ": the amount in words is not the amount rounded to kopecks: " + phrase);
    }
    if (c.mode == ConversionMode::PriceWithoutVat) {
        const double price = static_cast<double>(ReferenceParse(c.amount).value);
        FUZZ_CHECK(static_cast<double>(kopecks[0]) == KopeckCount(price),
                   c.Describe() + ": the price is not the typed price rounded to kopecks: " + phrase);
    }
    if (c.mode != ConversionMode::AmountInWords)
        CheckVatFigures(c, kopecks);
}

// Any double: FormatMoney keeps the rounded amount, on either of its paths.
void CheckFormatMoney(double amount)
{
    if (!std::isfinite(amount))
        return;
    const double kopecks = KopeckCount(amount);
    char shown[48];
    std::snprintf(shown, sizeof shown, "%.17g", amount);
    FUZZ_CHECK(Near(kopecks, static_cast<long double>(amount) * 100, 0.5L + std::fabs(amount) * 100 * 0x1p-52L),
               std::string(shown) + ": not rounded to the nearest kopeck");
    if (!std::isfinite(kopecks))
        return;  // beyond 10^306 rubles the printed kopecks do not read back; no phrase gets there
    const std::string money = FormatMoney(amount);
    if (kopecks < 0 || kopecks >= 1e15)
        return;
    FUZZ_CHECK(money == detail::FormatKopecksThroughText(kopecks),
               std::string(shown) + ": \"" + money + "\", the text path gives \"" +
                   detail::FormatKopecksThroughText(kopecks) + "\"");
    if (kopecks >= kKopeckLimit)
        return;  // from 10^12 rubles on only the last 12 digits are kept; no phrase shows such a figure
    const auto reread = MoneyTextKopecks(money);
    FUZZ_CHECK(reread && static_cast<double>(*reread) == kopecks,
               std::string(shown) + ": \"" + money + "\" does not read back as the rounded amount");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size >= 8) {
        double amount;
        std::memcpy(&amount, data, sizeof amount);
        CheckFormatMoney(amount);
    }

    FuzzInput input(data, size);
    const uint8_t selector = input.TakeByte();
    Case c;
    constexpr ConversionMode kModes[] = {ConversionMode::AmountInWords, ConversionMode::PriceWithVat,
                                         ConversionMode::PriceWithoutVat};
    c.mode = kModes[selector % 3];
    c.rate = FuzzedRate(selector / 3, input.TakeWord());
    c.amount = std::string(input.TakeRest());

    const ConversionResult outcome = ConvertAmountText(c.mode, c.amount, c.rate);

    double amountInWords = 0;
    const Verdict expected = ExpectedVerdict(c, amountInWords);
    if (outcome.Succeeded())
        CheckPhrase(c, outcome, expected, amountInWords);
    else
        CheckFailure(c, outcome, expected);
    return 0;
}
