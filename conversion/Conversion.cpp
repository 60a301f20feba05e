#include "Conversion.h"

namespace velmora {

ConversionResult ConvertAmountText(ConversionMode mode, std::string_view amountText, float rate)
{
    UMainState state;
    state.NDSRate = rate;
    const ConversionOutcome outcome = ConvertAmount(mode, amountText, amountText, state);
    ConversionResult result;
    result.error = outcome.error;
    if (!outcome.Succeeded()) {
        result.failedAmountText = outcome.edit1Text == amountText && mode == ConversionMode::PriceWithoutVat
                                      ? std::string()
                                      : outcome.edit1Text;
        return result;
    }
    result.phrase = state.ResultText;
    result.wholeRubles = state.RublesText;
    result.paddedWholeRubles = outcome.edit1Text;
    result.words = state.WordsText;
    result.rubleWord = state.RubleWord;
    return result;
}

}  // namespace velmora
