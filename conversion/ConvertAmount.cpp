#include "ConvertAmount.h"

#include "ConversionMessages.h"
#include "FormatMoney.h"
#include "RubleWords.h"
#include "platform/runtime/ExtendedPrecision.h"
#include "platform/runtime/NumberFormat.h"
#include "platform/runtime/NumberParse.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace velmora {
namespace {

// The double nearest to 0,01, used in extended arithmetic.
const long double kOneHundredth = static_cast<long double>(0.01);
constexpr double kKopeckLimit = 1e14;   // 10^12 rubles
constexpr size_t kLongestPhrase = 512;  // bytes; the longest VAT phrase has about 400

bool IsFigureInRange(double amount)
{
    return std::isfinite(amount) && std::fabs(KopeckCount(amount)) < kKopeckLimit;
}

std::string WithoutSpaces(std::string text)
{
    std::erase(text, ' ');
    return text;
}

// The general-format text of a value, without allocating.
class GeneralText {
public:
    explicit GeneralText(long double value) : m_length(FormatGeneral(value, m_text)) {}
    std::string_view View() const { return {m_text, m_length}; }

private:
    char m_text[kGeneralFormatCapacity];
    size_t m_length;
};

// The third digit after the comma of the printed number: the character that
// follows the printed floor by three places, or 0 when the text ends before.
// A number printed in exponent form (below 0,0001) has no such digit: its
// characters there belong to the mantissa of another power of ten.
char ThirdDecimalDigit(double value)
{
    const GeneralText printed(value);
    if (printed.View().find('E') != std::string_view::npos)
        return '\0';
    const GeneralText integer(std::floor(value));
    const size_t position = integer.View().size() + 3;
    return printed.View().size() > position ? printed.View()[position] : '\0';
}

// When net and VAT both end in an exact-looking half kopeck, rounding both up
// would make them exceed the price by a kopeck: the net gives it back.
void AppendNetText(std::string& out, double net, double vat)
{
    if (ThirdDecimalDigit(net) != '5' || ThirdDecimalDigit(vat) != '5') {
        AppendMoney(out, net);
        return;
    }
    const long double p = StrToFloat(WithoutSpaces(FormatMoney(net)));
    AppendMoney(out, NarrowToDouble(p - kOneHundredth));
}

// The closing part of the phrase: " руб. (" + words + ruble word + ", KK коп.)",
// the kopecks taken from the money text of the figure the words describe.
void AppendWordsPart(std::string& out, const UMainState& state, double figureInWords)
{
    out += " руб. (";
    out += state.WordsText;
    out += state.RubleWord;
    out += ", ";
    const size_t moneyStart = out.size();
    AppendMoney(out, figureInWords);
    out.erase(moneyStart, out.size() - moneyStart - 2);
    out += " коп.)";
}

// The whole rubles of an amount from 0 to below 10^12 rubles: the money text
// with its spaces removed, read back and floored, is the integer part of the
// kopeck count divided by 100.
void WriteWholeRubles(double kopecks, std::string& out)
{
    char digits[16];
    char* begin = digits + sizeof digits;
    uint64_t rubles = static_cast<uint64_t>(kopecks) / 100;
    do {
        *--begin = static_cast<char>('0' + rubles % 10);
        rubles /= 10;
    } while (rubles != 0);
    out.assign(begin, static_cast<size_t>(digits + sizeof digits - begin));
}

ConversionOutcome Failure(ConversionError error, std::string_view edit1Text)
{
    return {error, std::string(edit1Text)};
}

}  // namespace

ConversionOutcome ConvertAmount(ConversionMode mode, std::string_view edit1Text, std::string_view edit2Text,
                                UMainState& state)
{
    const long double rate = state.NDSRate;

    // The amount to write in words: typed, the price with VAT, or price plus VAT.
    std::string_view amountText;
    std::optional<long double> price;
    char totalText[kGeneralFormatCapacity];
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
            return Failure(ConversionError::InvalidInput, edit1Text);
        amountText = {totalText, FormatGeneral(*price * rate * kOneHundredth + *price, totalText)};
        break;
    }
    // A negative rate would print negative VAT figures that are no money texts.
    if (mode != ConversionMode::AmountInWords && !(rate >= 0))
        return Failure(ConversionError::NegativeRate, amountText);

    // Whole rubles of the amount rounded to kopecks.
    const auto parsedAmount = TryParseExtended(amountText);
    if (!parsedAmount)
        return Failure(ConversionError::InvalidInput, amountText);
    const double amount = NarrowToDouble(*parsedAmount);
    if (!std::isfinite(amount))
        return Failure(ConversionError::InvalidInput, amountText);
    const double kopecks = KopeckCount(amount);
    if (kopecks < 0)
        return Failure(ConversionError::InvalidInput, amountText);
    if (kopecks >= kKopeckLimit)
        return Failure(ConversionError::AmountTooLarge, amountText);

    // The figures of a VAT phrase, checked before any state changes.
    double netFigure = 0;
    double vatFigure = 0;
    double totalFigure = amount;
    switch (mode) {
    case ConversionMode::AmountInWords:
        break;
    case ConversionMode::PriceWithVat: {
        const long double gross = *parsedAmount;
        const long double q = gross * 100.0L / (100.0L + rate);
        netFigure = NarrowToDouble(q);
        vatFigure = NarrowToDouble(gross - q);
        break;
    }
    case ConversionMode::PriceWithoutVat: {
        const long double vat = *price * rate * kOneHundredth;
        netFigure = NarrowToDouble(*price);
        vatFigure = NarrowToDouble(vat);
        totalFigure = NarrowToDouble(vat + *price);
        break;
    }
    }
    if (mode != ConversionMode::AmountInWords &&
        (!IsFigureInRange(netFigure) || !IsFigureInRange(vatFigure) || !IsFigureInRange(totalFigure)))
        return Failure(ConversionError::AmountTooLarge, amountText);

    // The words say the whole rubles of the figure they stand beside. From
    // 10^9 rubles on the printed total keeps too few decimals to round to the
    // same kopeck as the total itself, and a total of 967,99 could be written
    // as 968 rubles.
    WriteWholeRubles(mode == ConversionMode::PriceWithoutVat ? KopeckCount(totalFigure) : kopecks, state.RublesText);
    std::string padded;
    if (!TryWriteRublesInWords(state.RublesText, state, padded))
        return Failure(ConversionError::InvalidInput, amountText);

    std::string& phrase = state.ResultText;
    phrase.clear();
    phrase.reserve(kLongestPhrase);
    switch (mode) {
    case ConversionMode::AmountInWords:
        AppendMoney(phrase, amount);
        break;
    case ConversionMode::PriceWithVat:
        AppendNetText(phrase, netFigure, vatFigure);
        phrase += " руб., НДС- ";
        AppendMoney(phrase, vatFigure);
        phrase += " руб., итого ";
        AppendMoney(phrase, amount);
        break;
    case ConversionMode::PriceWithoutVat:
        AppendMoney(phrase, netFigure);
        phrase += " руб., НДС- ";
        AppendMoney(phrase, vatFigure);
        phrase += " руб., итого ";
        AppendMoney(phrase, totalFigure);
        break;
    }
    AppendWordsPart(phrase, state, totalFigure);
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
    case ConversionError::NegativeRate:
        return kNegativeRateMessage;
    }
    return "";
}

}  // namespace velmora
