#pragma once

#include "ConversionMode.h"
#include "ModuleState.h"

#include <string>
#include <string_view>

namespace velmora {

enum class ConversionError {
    None,
    InvalidInput,    // not a number, or negative
    AmountTooLarge,  // a figure whose whole rubles reach 10^12, or no finite figure
    NegativeRate,    // a VAT mode with a negative rate (only a settings file can hold one)
};

struct ConversionOutcome {
    ConversionError error = ConversionError::None;
    // What the amount field Edit1 shows when the conversion returns: the
    // zero-padded whole rubles after a success; after a failure the amount
    // text as it stood before the whole-ruble step, or the untouched Edit1.
    std::string edit1Text;

    bool Succeeded() const { return error == ConversionError::None; }
};

// Turns the amount texts of the two fields and state.NDSRate into the result
// phrase in state.ResultText, the whole rubles in state.RublesText and the
// words in state.WordsText / state.RubleWord. On failure state.ResultText is
// left as it was.
ConversionOutcome ConvertAmount(ConversionMode mode, std::string_view edit1Text, std::string_view edit2Text,
                                UMainState& state);

// The warning text for a failed conversion.
const char* ConversionErrorMessage(ConversionError error);

}  // namespace velmora
