#pragma once

namespace velmora {

inline constexpr const char* kWarningCaption = "Внимание!";
inline constexpr const char* kInvalidInputMessage = "Вы ввели данные, содержащие недопустимые символы.";
inline constexpr const char* kAmountTooLargeMessage =
    "Слишком большая сумма: целая часть не может превышать 999 999 999 999 руб.";

}  // namespace velmora
