#pragma once

#include "delivery/CallOutcome.h"

#include <string>

namespace velmora {

// The message after an attach that failed: "Нет загруженного документа MS
// Word." (or Excel's), and, where the link knows more than that none runs,
// a second line that says what happened and what to do.
std::string NoWordDocumentMessage(AttachFailure failure);
std::string NoExcelDocumentMessage(AttachFailure failure);

}  // namespace velmora
