#pragma once

namespace velmora {

// Why a conversion gives no phrase. The texts shown for each are the
// program's texts (texts/ConversionTexts.h).
enum class ConversionError {
    None,
    InvalidInput,    // not a number, or negative
    AmountTooLarge,  // a figure whose whole rubles reach 10^12, or no finite figure
    NegativeRate,    // a VAT mode with a negative rate (only a settings file can hold one)
};

}  // namespace velmora
