#pragma once

namespace velmora {

inline constexpr const char* kWarningCaption = "Внимание!";
inline constexpr const char* kInvalidInputMessage = "Вы ввели данные, содержащие недопустимые символы.";
inline constexpr const char* kAmountTooLargeMessage =
    "Слишком большая сумма: целая часть не может превышать 999 999 999 999 руб.";

inline constexpr const char* kNegativeRateMessage =
    "Процентная ставка НДС не может быть отрицательной. Установите ставку кнопкой «Установка НДС».";

}  // namespace velmora
