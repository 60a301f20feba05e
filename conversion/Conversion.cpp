#include "Conversion.h"

#include "DecimalDigits.h"
#include "FormatMoney.h"
#include "PhraseBuffer.h"
#include "RubleWords.h"
#include "VatSplit.h"
#include "platform/runtime/ExtendedPrecision.h"
#include "platform/runtime/NumberFormat.h"
#include "platform/runtime/NumberParse.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

namespace velmora {
namespace {

constexpr double kKopeckLimit = 1e14;  // 10^12 rubles
// Totals below this, printed with 15 significant digits and read back, stay
// far below 10^12 rubles.
constexpr long double kSafelyInRange = 1e11L;

// The kopecks FormatMoney rounds a figure to, when its money text can show
// them: below 10^12 rubles (infinity and NaN never are).
bool IsInRange(double kopecks)
{
    return std::fabs(kopecks) < kKopeckLimit;
}

// The money text of a figure of so many kopecks (in range). Negative counts
// give no sound money text; they take the literal steps of FormatMoney.
void AppendFigure(PhraseBuffer& phrase, double kopecks)
{
    if (kopecks >= 0)
        phrase.MoveEndTo(WriteMoney(phrase.End(), static_cast<uint64_t>(kopecks)));
    else
        phrase.Append(detail::FormatKopecksThroughText(kopecks));
}

// The thousandths digit of a double's magnitude, exactly, from its bits: the
// 53-bit mantissa times 1000 fits 64 bits. None for infinity and NaN.
std::optional<unsigned> ThousandthsDigit(double figure)
{
    uint64_t bits;
    std::memcpy(&bits, &figure, sizeof bits);
    const auto biasedExponent = static_cast<int>(bits >> 52 & 0x7ff);
    if (biasedExponent == 0x7ff)
        return std::nullopt;
    uint64_t mantissa = bits & ((uint64_t{1} << 52) - 1);
    if (biasedExponent != 0)
        mantissa |= uint64_t{1} << 52;
    const int shift = 1075 - std::max(biasedExponent, 1);  // figure = mantissa / 2^shift
    if (shift <= 0)
        return 0;  // a whole number
    if (shift >= 64)
        return 0;  // below a thousandth
    return static_cast<unsigned>(((mantissa * 1000) >> shift) % 10);
}

// Whether the third digit after the comma of the printed figure is 5. The
// digit stands where it stands in the printed floor followed by three more
// characters: both texts have integer parts of the same length, unless the
// rounding to 15 digits carries into a new one and the fraction is gone. A
// figure here is never below -0,005 (the amount rounds to at least 0 kopecks),
// where that digit is that of the magnitude. Rounding to 15 digits keeps the
// digit of the exact value or carries one into it, so only a 4 or a 5 there
// can print as 5.
bool ThirdDecimalIsFive(double figure)
{
    const std::optional<unsigned> digit = ThousandthsDigit(figure);
    if (digit && *digit != 4 && *digit != 5)
        return false;
    return GeneralFormatDigit(figure, -3) == '5';
}

// When net and VAT both end in an exact-looking half kopeck, rounding both up
// would make them exceed the price by a kopeck: the net gives it back. The
// net's money text read back is its kopecks divided by 100: the net lies
// between 0 and the price, so it rounds to 0 kopecks or more as the price does.
double NetTextKopecks(double net, double netKopecks, double vat)
{
    if (!ThirdDecimalIsFive(net) || !ThirdDecimalIsFive(vat))
        return netKopecks;
    const long double p = static_cast<long double>(netKopecks) / 100.0L;
    return KopeckCount(NarrowToDouble(p - kVatOneHundredth));
}

// The closing part of the phrase: " руб. (" + words + ruble word + ", KK коп.)",
// the kopecks taken from the money text of the figure the words describe,
// which is the last one written.
void AppendWordsPart(PhraseBuffer& phrase, uint64_t rubles, ConversionResult& result)
{
    const char kopecks[2] = {phrase.End()[-2], phrase.End()[-1]};
    phrase.Append(" руб. (");
    char* const words = phrase.End();
    std::string_view rubleWord;
    phrase.MoveEndTo(WriteRublesInWords(rubles, words, rubleWord));
    result.words.assign(words, phrase.End());
    result.rubleWord.assign(rubleWord);
    phrase.Append(rubleWord);
    phrase.Append(", ");
    phrase.Append({kopecks, 2});
    phrase.Append(" коп.)");
}

// The whole rubles (below 10^12) in digits, and zero-padded to 12 digits.
void WriteWholeRubles(uint64_t rubles, ConversionResult& result)
{
    const digits::FourGroups groups = digits::GroupsOf(rubles);
    char text[12];
    for (size_t i = 0; i < 4; ++i)
        digits::WriteThreeDigits(text + 3 * i, groups.group[i]);
    size_t leadingZeros = 0;
    while (leadingZeros < sizeof text - 1 && text[leadingZeros] == '0')
        ++leadingZeros;
    result.wholeRubles.assign(text + leadingZeros, sizeof text - leadingZeros);
    result.paddedWholeRubles.assign(text, sizeof text);
}

// A failure, with the text of the figure the words were to describe (none
// when there was no figure yet). That text is taken first: it may lie in
// the buffer of the total only.
void Fail(ConversionResult& result, ConversionError error, std::string_view amountText)
{
    result.failedAmountText.assign(amountText);
    result.error = error;
    result.phrase.clear();
    result.wholeRubles.clear();
    result.paddedWholeRubles.clear();
    result.words.clear();
    result.rubleWord.clear();
}
// The amount that the words describe, read from its text: refused when it is
// no number or negative, too large from 10^12 rubles on.
struct AmountReading {
    ConversionError error = ConversionError::None;
    long double parsed = 0;
    double amount = 0;
    double kopecks = 0;
};

AmountReading ReadAmount(std::string_view text)
{
    AmountReading reading;
    const auto parsed = TryParseExtended(text);
    if (!parsed)
        return {ConversionError::InvalidInput};
    reading.parsed = *parsed;
    reading.amount = NarrowToDouble(*parsed);
    if (!std::isfinite(reading.amount))
        return {ConversionError::InvalidInput};
    reading.kopecks = KopeckCount(reading.amount);
    if (reading.kopecks < 0)
        return {ConversionError::InvalidInput};
    if (reading.kopecks >= kKopeckLimit)
        return {ConversionError::AmountTooLarge};
    return reading;
}

// The kopeck counts of the three figures; the total is the one in words.
struct FigureKopecks {
    double net = 0;
    double vat = 0;
    double total = 0;
};

// The figures of the phrase as money texts, with the fixed texts between them.
void AppendFigures(PhraseBuffer& phrase, ConversionMode mode, const FigureKopecks& kopecks, double net, double vat)
{
    switch (mode) {
    case ConversionMode::AmountInWords:
        AppendFigure(phrase, kopecks.total);
        break;
    case ConversionMode::PriceWithVat:
        AppendFigure(phrase, NetTextKopecks(net, kopecks.net, vat));
        phrase.Append(" руб., НДС- ");
        AppendFigure(phrase, kopecks.vat);
        phrase.Append(" руб., итого ");
        AppendFigure(phrase, kopecks.total);
        break;
    case ConversionMode::PriceWithoutVat:
        AppendFigure(phrase, kopecks.net);
        phrase.Append(" руб., НДС- ");
        AppendFigure(phrase, kopecks.vat);
        phrase.Append(" руб., итого ");
        AppendFigure(phrase, kopecks.total);
        break;
    }
}

}  // namespace

void ConvertAmountTextInto(ConversionMode mode, std::string_view amountText, float rate, ConversionResult& result)
{
    const long double percent = rate;

    // The figure the words describe: the amount itself, the price with VAT,
    // or the price plus VAT, in general format where it is printed.
    std::optional<long double> price;
    VatAddition addition;
    char totalText[kGeneralFormatCapacity];
    auto printTotal = [&] { amountText = {totalText, FormatGeneral(addition.total, totalText)}; };
    // A total of at least 0 and far below 10^12 rubles passes every check of
    // its printed text read back; only a total that might not is printed.
    bool totalKnownInRange = false;
    if (mode == ConversionMode::PriceWithoutVat) {
        price = TryParseExtended(amountText);
        if (!price)
            return Fail(result, ConversionError::InvalidInput, {});
        addition = AddVatToNetPrice(*price, percent);
        totalKnownInRange = percent >= 0 && *price >= 0 && addition.total < kSafelyInRange;
        if (!totalKnownInRange)
            printTotal();
    }
    // A negative rate would print negative VAT figures that are no money texts.
    if (mode != ConversionMode::AmountInWords && !(percent >= 0))
        return Fail(result, ConversionError::NegativeRate, amountText);

    // The amount rounded to kopecks, checked before anything is written.
    AmountReading reading;
    if (!totalKnownInRange) {
        reading = ReadAmount(amountText);
        if (reading.error != ConversionError::None)
            return Fail(result, reading.error, amountText);
    }

    // The figures of the phrase. The words say the whole rubles of the figure
    // they stand beside. From 10^9 rubles on the printed total keeps too few
    // decimals to round to the same kopeck as the total itself, and a total
    // of 967,99 could be written as 968 rubles.
    FigureKopecks kopecks{0, 0, reading.kopecks};
    VatSplit split;
    switch (mode) {
    case ConversionMode::AmountInWords:
        break;
    case ConversionMode::PriceWithVat:
        split = SplitPriceHoldingVat(reading.parsed, percent);
        break;
    case ConversionMode::PriceWithoutVat:
        split = addition.split;
        kopecks.total = KopeckCount(NarrowToDouble(addition.total));
        break;
    }
    if (mode != ConversionMode::AmountInWords) {
        kopecks.net = KopeckCount(split.net);
        kopecks.vat = KopeckCount(split.vat);
        if (!IsInRange(kopecks.net) || !IsInRange(kopecks.vat) || !IsInRange(kopecks.total)) {
            if (mode == ConversionMode::PriceWithoutVat)
                printTotal();
            return Fail(result, ConversionError::AmountTooLarge, amountText);
        }
    }
    // The total read back from its 15 digits rounds to 0 kopecks or more, so
    // the total itself does: a total below -0,005 prints as -0,005 at most.
    const auto rubles = static_cast<uint64_t>(kopecks.total) / 100;

    result.error = ConversionError::None;
    result.failedAmountText.clear();
    PhraseBuffer phrase;
    AppendFigures(phrase, mode, kopecks, split.net, split.vat);
    AppendWordsPart(phrase, rubles, result);
    phrase.StoreIn(result.phrase);
    WriteWholeRubles(rubles, result);
}

ConversionResult ConvertAmountText(ConversionMode mode, std::string_view amountText, float rate)
{
    ConversionResult result;
    ConvertAmountTextInto(mode, amountText, rate, result);
    return result;
}

}  // namespace velmora
