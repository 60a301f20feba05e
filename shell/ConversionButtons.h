#pragma once

#include "conversion/ConversionMode.h"

#include <optional>
#include <string_view>

namespace velmora {

// The mode of the conversion button named name ("Button1", "Button2",
// "Button3", compared exactly); no mode for any other name.
std::optional<ConversionMode> ConversionModeForButton(std::string_view name);

}  // namespace velmora
