#pragma once

#include "platform/automation/AutomationObject.h"

#include <guiddef.h>

#include <optional>

namespace velmora::automation {

// "{000209FF-0000-0000-C000-000000000046}" as a GUID; nullopt when malformed.
std::optional<GUID> ParseGuid(const Guid& text);

}  // namespace velmora::automation
