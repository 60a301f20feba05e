#include "SelectionCommand.h"

#include "conversion/ConvertAmount.h"

#include <algorithm>

namespace velmora::office {

SelectionOutcome ConvertSelectedAmount(std::string_view selected)
{
    std::string amount(selected);
    std::erase(amount, ' ');
    UMainState state;
    const ConversionOutcome outcome = ConvertAmount(ConversionMode::AmountInWords, amount, {}, state);
    if (!outcome.Succeeded())
        return {false, ConversionErrorMessage(outcome.error)};
    return {true, std::move(state.ResultText)};
}

}  // namespace velmora::office
