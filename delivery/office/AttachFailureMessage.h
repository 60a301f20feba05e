#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// The message after an attach that failed: "Нет загруженного документа MS
// Word." (or Excel's), and, where the link knows more than that none runs,
// a second line that says what happened and what to do. attachCode is the
// result code the attach failed with (0 when it is not known).
std::string NoWordDocumentMessage(int32_t attachCode);
std::string NoExcelDocumentMessage(int32_t attachCode);

// The result code of the automation error being handled (EOleSysError), 0
// for any other error. Only inside a handler.
int32_t HandledErrorCode();

}  // namespace velmora
