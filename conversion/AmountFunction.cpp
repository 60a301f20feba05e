#include "AmountFunction.h"

#include "CellAmountText.h"
#include "Conversion.h"
#include "platform/runtime/ExtendedPrecision.h"
#include "platform/runtime/X87PrecisionScope.h"

namespace velmora::office {
namespace {

std::optional<std::string> AmountText(const CellArgument& amount)
{
    if (const auto* number = std::get_if<double>(&amount))
        return CellAmountText(*number);
    if (const auto* text = std::get_if<std::string>(&amount))
        return *text;
    return std::string();  // an empty field: the conversion refuses it
}

std::optional<ConversionMode> ModeOf(const CellArgument& mode)
{
    if (std::holds_alternative<Omitted>(mode))
        return ConversionMode::AmountInWords;
    const auto* number = std::get_if<double>(&mode);
    if (number == nullptr)
        return std::nullopt;
    if (*number == 0)
        return ConversionMode::AmountInWords;
    if (*number == 1)
        return ConversionMode::PriceWithVat;
    if (*number == 2)
        return ConversionMode::PriceWithoutVat;
    return std::nullopt;
}

// The rate as the stored single-precision rate holds it: a rate beyond its
// range is refused as the command line's --rate is, whatever the mode.
std::optional<float> RateOf(const CellArgument& rate)
{
    if (std::holds_alternative<Omitted>(rate))
        return NarrowToFloat(kDefaultRate);
    if (const auto* number = std::get_if<double>(&rate))
        return NarrowToFiniteFloat(*number);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> AmountInWordsPhrase(const CellArgument& amount, const CellArgument& mode,
                                               const CellArgument& rate)
{
    const X87PrecisionScope extendedArithmetic;
    const auto amountText = AmountText(amount);
    const auto conversionMode = ModeOf(mode);
    const auto percent = RateOf(rate);
    if (!amountText || !conversionMode || !percent)
        return std::nullopt;
    // A VAT at no rate or a negative one is no price a contract states.
    if (*conversionMode != ConversionMode::AmountInWords && !(*percent > 0))
        return std::nullopt;

    ConversionResult result = ConvertAmountText(*conversionMode, *amountText, *percent);
    if (!result.Succeeded())
        return std::nullopt;
    return std::move(result.phrase);
}

}  // namespace velmora::office
