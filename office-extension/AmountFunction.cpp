#include "AmountFunction.h"

#include "CellAmountText.h"
#include "conversion/ConvertAmount.h"
#include "settings/VatRateText.h"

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

std::optional<double> RateOf(const CellArgument& rate)
{
    if (std::holds_alternative<Omitted>(rate))
        return kDefaultRate;
    if (const auto* number = std::get_if<double>(&rate))
        return *number;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> AmountInWordsPhrase(const CellArgument& amount, const CellArgument& mode,
                                               const CellArgument& rate)
{
    const auto amountText = AmountText(amount);
    const auto conversionMode = ModeOf(mode);
    const auto percent = RateOf(rate);
    if (!amountText || !conversionMode || !percent)
        return std::nullopt;
    UMainState state;
    // The rate as the window's prompt and velmora-convert take it: a VAT at
    // no rate or a negative one is no price a contract states, and none
    // beyond the stored rate's range is computed.
    if (*conversionMode != ConversionMode::AmountInWords) {
        const RateTextResult checked = CheckRateValue(*percent);
        if (checked.error != RateTextError::None)
            return std::nullopt;
        state.NDSRate = checked.rate;
    }
    // The window's two fields: Edit1 holds the amount in words, Edit2 a price.
    const bool inWords = *conversionMode == ConversionMode::AmountInWords;
    const std::string_view edit1 = inWords ? std::string_view(*amountText) : std::string_view();
    const std::string_view edit2 = inWords ? std::string_view() : std::string_view(*amountText);
    if (!ConvertAmount(*conversionMode, edit1, edit2, state).Succeeded())
        return std::nullopt;
    return std::move(state.ResultText);
}

}  // namespace velmora::office
