#pragma once

// The conversion also answers a text that is no amount with the warning
// shared with the VAT rate.
#include "platform/user_io/WarningTexts.h"

namespace velmora {

inline constexpr const char* kAmountTooLargeMessage =
    "Слишком большая сумма: целая часть не может превышать 999 999 999 999 руб.";

inline constexpr const char* kNegativeRateMessage =
    "Процентная ставка НДС не может быть отрицательной. Установите ставку кнопкой «Установка НДС».";

}  // namespace velmora
