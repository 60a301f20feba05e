#pragma once

// The texts of the deliveries into the word processor and the spreadsheet.

namespace velmora {

inline constexpr const char* kErrorCaption = "Ошибка";
inline constexpr const char* kNoWordDocumentMessage = "Нет загруженного документа MS Word.";
inline constexpr const char* kNoExcelDocumentMessage = "Нет загруженного документа MS Excel.";

// The second line of those two messages, where the link knows why it could
// not attach (delivery/AttachFailureMessage.h).
inline constexpr const char* kOfficeDoesNotAnswerReason =
    "LibreOffice не ответил вовремя: возможно, он занят или завис. Подождите немного и повторите.";
inline constexpr const char* kNoTextDocumentReason =
    "В LibreOffice не открыт текстовый документ: откройте его или перейдите в его окно и повторите.";
inline constexpr const char* kNoSpreadsheetReason =
    "В LibreOffice не открыта электронная таблица: откройте её или перейдите в её окно и повторите.";
inline constexpr const char* kNoPipeFolderReason =
    "Не удалось создать в /tmp папку для связи с LibreOffice. Проверьте, есть ли там свободное место, и повторите.";

// Refusals of the application, shown by the general error display; the
// phrase stays in the main window's field to be delivered again.
inline constexpr const char* kCellBeingEditedMessage =
    "Ячейка таблицы сейчас редактируется. Закончите ввод в ячейку (Enter или Esc) и повторите.";
inline constexpr const char* kProtectedCellMessage = "Защищённые ячейки не могут быть изменены.";
inline constexpr const char* kReadOnlyDocumentMessage = "Документ открыт только для чтения: изменить его нельзя.";

// Captions of the reports of a failed checked call (with the trailing blank).
inline constexpr const char* kFailedCallCaption = "HRCHECK: ";
inline constexpr const char* kMissingObjectCaption = "_ASSERTE: ";

}  // namespace velmora
