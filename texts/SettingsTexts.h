#pragma once

namespace velmora {

// The VAT rate prompt.
inline constexpr const char* kRatePromptCaption = "Установка НДС";
inline constexpr const char* kRatePromptLine = "Введите НДС";

// A typed rate that is a number but no rate; a text that is no number gets
// the warning shared with the amount (WarningTexts.h).
inline constexpr const char* kRateNotPositiveMessage = "Процентная ставка НДС должна быть больше нуля.";
inline constexpr const char* kRateOutOfRangeMessage =
    "Слишком большая процентная ставка НДС: допускается не более 3,4E38.";

// "Saved.dat" that cannot be read at creation, or written at close.
inline constexpr const char* kCannotOpenForLoadMessage = "Не удается открыть файл для загрузки.";
inline constexpr const char* kCannotCreateForSaveMessage = "Не удается создать файл для сохранения.";

}  // namespace velmora
