#pragma once

#include "platform/automation/ResultCode.h"

#include <string>

namespace velmora::automation {

// The system's description of a result code (FormatMessage), in UTF-8
// without the line break and full stop it ends with; empty when the system
// has none.
std::string SystemErrorText(HResult code);

}  // namespace velmora::automation
