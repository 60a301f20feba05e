#pragma once

#include "conversion/ConversionError.h"
#include "texts/WarningTexts.h"

namespace velmora {

inline constexpr const char* kAmountTooLargeMessage =
    "Слишком большая сумма: целая часть не может превышать 999 999 999 999 руб.";

inline constexpr const char* kNegativeRateMessage =
    "Процентная ставка НДС не может быть отрицательной. Установите ставку кнопкой «Установка НДС».";

// The warning for a failed conversion. A text that is no amount gets the
// warning shared with the VAT rate.
inline const char* ConversionErrorMessage(ConversionError error)
{
    switch (error) {
    case ConversionError::None:
        return "";
    case ConversionError::InvalidInput:
        return kInvalidInputMessage;
    case ConversionError::AmountTooLarge:
        return kAmountTooLargeMessage;
    case ConversionError::NegativeRate:
        return kNegativeRateMessage;
    }
    return "";
}

}  // namespace velmora
