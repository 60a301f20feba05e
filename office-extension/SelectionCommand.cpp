/*
 * Turns the selected text into its phrase or a warning without touching the document itself.
 */
#include "SelectionCommand.h"

#include "conversion/Conversion.h"
#include "texts/ConversionTexts.h"

#include <algorithm>

namespace velmora::office {

SelectionOutcome ConvertSelectedAmount(std::string_view selected)
{
    std::string amount(selected);
    // Removes only the ordinary space, so "1 250" becomes "1250"; tabs and no-break spaces stay.
    std::erase(amount, ' ');
    // The amount in words takes no rate.
    ConversionResult result = ConvertAmountText(ConversionMode::AmountInWords, amount, 0.0f);
    if (!result.Succeeded())
        return {false, ConversionErrorMessage(result.error)};
    return {true, std::move(result.phrase)};
}

}  // namespace velmora::office
