#include "ConvertAmount.h"

#include "ConversionMessages.h"
#include "FormatMoney.h"
#include "RubleWords.h"
#include "platform/runtime/ExtendedPrecision.h"
#include "platform/runtime/NumberFormat.h"
#include "platform/runtime/NumberParse.h"

#include <cmath>
#include <optional>

namespace velmora {
namespace {

// The double nearest to 0,01, used in extended arithmetic.
const long double kOneHundredth = static_cast<long double>(0.01);
constexpr double kKopeckLimit = 1e14;  // 10^12 rubles

bool IsFigureInRange(double amount)
{
    return std::isfinite(amount) && std::fabs(KopeckCount(amount)) < kKopeckLimit;
}

std::string WithoutSpaces(std::string text)
{
    std::erase(text, ' ');
    return text;
}

std::string PrintedFloor(long double value)
{
    return FloatToStrGeneral(std::floor(NarrowToDouble(value)));
}

// The third digit after the comma of the printed number, or 0 when it has none.
char ThirdDecimalDigit(double value)
{
    const std::string printed = FloatToStrGeneral(value);
    const std::string integer = PrintedFloor(value);
    const size_t position = integer.size() + 3;
    return printed.size() > position ? printed[position] : '\0';
}

// When net and VAT both end in an exact-looking half kopeck, rounding both up
// would make them exceed the price by a kopeck: the net gives it back.
std::string NetText(double net, double vat)
{
    const std::string rounded = FormatMoney(net);
    if (ThirdDecimalDigit(net) != '5' || ThirdDecimalDigit(vat) != '5')
        return rounded;
    const long double p = StrToFloat(WithoutSpaces(rounded));
    return FormatMoney(NarrowToDouble(p - kOneHundredth));
}

std::string KopeckText(const std::string& money)
{
    return ", " + money.substr(money.size() - 2) + " коп.";
}

std::string WordsPart(const UMainState& state, const std::string& figureInWords)
{
    return " руб. (" + state.WordsText + state.RubleWord + KopeckText(figureInWords) + ")";
}

ConversionOutcome Failure(ConversionError error, std::string edit1Text)
{
    return {error, std::move(edit1Text)};
}

}  // namespace

ConversionOutcome ConvertAmount(ConversionMode mode, std::string_view edit1Text, std::string_view edit2Text,
                                UMainState& state)
{
    const long double rate = state.NDSRate;

    // The amount to write in words: typed, the price with VAT, or price plus VAT.
    std::string amountText;
    std::optional<long double> price;
    switch (mode) {
    case ConversionMode::AmountInWords:
        amountText = edit1Text;
        break;
    case ConversionMode::PriceWithVat:
        amountText = edit2Text;
        break;
    case ConversionMode::PriceWithoutVat:
        price = TryParseExtended(edit2Text);
        if (!price)
            return Failure(ConversionError::InvalidInput, std::string(edit1Text));
        amountText = FloatToStrGeneral(*price * rate * kOneHundredth + *price);
        break;
    }

    // Whole rubles of the amount rounded to kopecks.
    const auto parsedAmount = TryParseExtended(amountText);
    if (!parsedAmount)
        return Failure(ConversionError::InvalidInput, amountText);
    const double amount = NarrowToDouble(*parsedAmount);
    if (!std::isfinite(amount) || KopeckCount(amount) < 0)
        return Failure(ConversionError::InvalidInput, amountText);
    if (!IsFigureInRange(amount))
        return Failure(ConversionError::AmountTooLarge, amountText);
    const std::string amountMoney = FormatMoney(amount);
    const std::string wholeRubles = PrintedFloor(StrToFloat(WithoutSpaces(amountMoney)));

    std::string padded;
    state.RublesText = wholeRubles;
    if (!TryWriteRublesInWords(wholeRubles, state, padded))
        return Failure(ConversionError::InvalidInput, amountText);

    // The figures of the phrase.
    std::string phrase;
    switch (mode) {
    case ConversionMode::AmountInWords:
        phrase = amountMoney + WordsPart(state, amountMoney);
        break;
    case ConversionMode::PriceWithVat: {
        const long double gross = *parsedAmount;
        const long double q = gross * 100.0L / (100.0L + rate);
        const double net = NarrowToDouble(q);
        const double vat = NarrowToDouble(gross - q);
        if (!IsFigureInRange(net) || !IsFigureInRange(vat))
            return Failure(ConversionError::AmountTooLarge, amountText);
        phrase = NetText(net, vat) + " руб., НДС- " + FormatMoney(vat) + " руб., итого " + amountMoney +
                 WordsPart(state, amountMoney);
        break;
    }
    case ConversionMode::PriceWithoutVat: {
        const long double vat = *price * rate * kOneHundredth;
        const long double total = vat + *price;
        const double netFigure = NarrowToDouble(*price);
        const double vatFigure = NarrowToDouble(vat);
        const double totalFigure = NarrowToDouble(total);
        if (!IsFigureInRange(netFigure) || !IsFigureInRange(vatFigure) || !IsFigureInRange(totalFigure))
            return Failure(ConversionError::AmountTooLarge, amountText);
        const std::string totalMoney = FormatMoney(totalFigure);
        phrase = FormatMoney(netFigure) + " руб., НДС- " + FormatMoney(vatFigure) + " руб., итого " + totalMoney +
                 WordsPart(state, totalMoney);
        break;
    }
    }
    state.ResultText = std::move(phrase);
    return {ConversionError::None, std::move(padded)};
}

const char* ConversionErrorMessage(ConversionError error)
{
    switch (error) {
    case ConversionError::None:
        return "";
    case ConversionError::InvalidInput:
        return kInvalidInputMessage;
    case ConversionError::AmountTooLarge:
        return kAmountTooLargeMessage;
    }
    return "";
}

}  // namespace velmora
