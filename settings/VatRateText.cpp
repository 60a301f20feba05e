#include "VatRateText.h"

#include "platform/runtime/ExtendedPrecision.h"
#include "platform/runtime/NumberFormat.h"
#include "platform/runtime/NumberParse.h"
#include "texts/SettingsTexts.h"
#include "texts/WarningTexts.h"

namespace velmora {

RateTextResult ParseRateText(std::string_view text)
{
    const auto value = TryParseExtended(text);
    if (!value)
        return {RateTextError::NotANumber, 0.0f};
    const auto rate = NarrowToFiniteFloat(*value);
    if (!rate)
        return {RateTextError::OutOfRange, 0.0f};
    if (!(*rate > 0.0f))
        return {RateTextError::NotPositive, *rate};
    return {RateTextError::None, *rate};
}

std::string RateDefaultText(float rate)
{
    return FloatToStrGeneral(static_cast<long double>(rate));
}

const char* RateTextErrorMessage(RateTextError error)
{
    switch (error) {
    case RateTextError::None:
        return "";
    case RateTextError::NotANumber:
        return kInvalidInputMessage;
    case RateTextError::NotPositive:
        return kRateNotPositiveMessage;
    case RateTextError::OutOfRange:
        return kRateOutOfRangeMessage;
    }
    return "";
}

}  // namespace velmora
