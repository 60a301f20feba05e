#pragma once

#include "OfficeEndpoint.h"
#include "platform/ui/Clipboard.h"

namespace velmora::libreoffice {

// RegisterLibreOfficeBackends with another endpoint than the program's.
void RegisterLibreOfficeBackends(Clipboard& clipboard, const OfficeEndpoint& endpoint);

}  // namespace velmora::libreoffice
