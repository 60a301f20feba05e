#pragma once

#include "ResultCode.h"
#include "platform/runtime/OleErrors.h"

#include <string>

namespace velmora::automation {

// The system's description of a result code, empty when it has none.
std::string ResultCodeDescription(HResult code);

// "0x80004005 (-2147467259)": the code in hexadecimal and decimal.
std::string ResultCodeNumbers(HResult code);

// The description when there is one, else the numbers.
std::string ResultCodeText(HResult code);

// The system error of a failed call, its text describing the code.
EOleSysError OleSysErrorFor(HResult code);

}  // namespace velmora::automation
