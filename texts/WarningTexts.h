#pragma once

namespace velmora {

// The caption of every warning box the program shows.
inline constexpr const char* kWarningCaption = "Внимание!";

// The warning for a typed amount or VAT rate that is not a number.
inline constexpr const char* kInvalidInputMessage = "Вы ввели данные, содержащие недопустимые символы.";

}  // namespace velmora
