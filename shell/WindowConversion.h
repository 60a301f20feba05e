#pragma once

#include "conversion/Conversion.h"
#include "shell/ModuleState.h"

#include <string>
#include <string_view>

namespace velmora {

// The window's side of a conversion: the mode reads the amount in words from
// Edit1 and a price from Edit2, at the rate of the state; a success leaves
// the phrase and its parts in the state, a failure leaves the state as it was.
struct WindowConversionOutcome {
    ConversionError error = ConversionError::None;
    // What Edit1 shows next: the whole rubles zero-padded to 12 digits after
    // a success; after a failure the text of the figure the words were to
    // describe, or Edit1's own text when the price gave no figure.
    std::string edit1Text;

    bool Succeeded() const { return error == ConversionError::None; }
};

WindowConversionOutcome ConvertWindowFields(ConversionMode mode, std::string_view edit1Text,
                                            std::string_view edit2Text, UMainState& state);

}  // namespace velmora
