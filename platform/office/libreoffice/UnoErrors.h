#pragma once

#include "platform/automation/ResultCode.h"

namespace velmora::libreoffice {

// The result code of the exception being handled; call it only inside a catch
// block. A bridge that went away (the office died or quit) is
// RPC_E_DISCONNECTED, any other exception from the office DISP_E_EXCEPTION.
automation::HResult ResultOfCurrentException();

}  // namespace velmora::libreoffice
