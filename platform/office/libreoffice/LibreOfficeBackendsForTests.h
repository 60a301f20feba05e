#pragma once

#include "LibreOfficeBackends.h"
#include "OfficeEndpoint.h"
#include "platform/clipboard/Clipboard.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace velmora::libreoffice {

// RegisterLibreOfficeBackends with another endpoint than the program's.
void RegisterLibreOfficeBackends(Clipboard& clipboard, const OfficeEndpoint& endpoint,
                                 std::function<std::vector<uint64_t>()> windowProcesses = {},
                                 ChooseDocument chooseDocument = {});

}  // namespace velmora::libreoffice
