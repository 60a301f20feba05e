/*
 * Carries one conversion from the window's two text fields into the state and back to the text
 * Edit1 shows next. The mode picks the field to read, the converter works at state.NDSRate, and
 * the outcome is either the padded rubles or an error with a replacement text.
 */
#include "WindowConversion.h"

namespace velmora {
namespace {

std::string_view FieldTheModeReads(ConversionMode mode, std::string_view edit1Text, std::string_view edit2Text)
{
    return mode == ConversionMode::AmountInWords ? edit1Text : edit2Text;
}

// A price that is no number gives no figure, and Edit1 keeps its text; the
// total it would have given is never empty.
std::string Edit1TextAfterFailure(ConversionMode mode, const ConversionResult& result, std::string_view edit1Text)
{
    if (mode == ConversionMode::PriceWithoutVat && result.failedAmountText.empty())
        return std::string(edit1Text);
    return result.failedAmountText;
}

void KeepInState(ConversionResult& result, UMainState& state)
{
    state.ResultText = std::move(result.phrase);
    state.RublesText = std::move(result.wholeRubles);
    state.WordsText = std::move(result.words);
    state.RubleWord = std::move(result.rubleWord);
}

}  // namespace

WindowConversionOutcome ConvertWindowFields(ConversionMode mode, std::string_view edit1Text,
                                            std::string_view edit2Text, UMainState& state)
{
    ConversionResult result = ConvertAmountText(mode, FieldTheModeReads(mode, edit1Text, edit2Text), state.NDSRate);
    if (!result.Succeeded())
        return {result.error, Edit1TextAfterFailure(mode, result, edit1Text)};
    // Runs only after a success, so a failed conversion leaves the phrase and its parts from the
    // previous one in place.
    KeepInState(result, state);
    // KeepInState has moved four strings out of result by now; paddedWholeRubles is not among them
    // and still holds its text.
    return {ConversionError::None, std::move(result.paddedWholeRubles)};
}

}  // namespace velmora
