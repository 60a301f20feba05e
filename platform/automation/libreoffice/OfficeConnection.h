#pragma once

#include "OfficeEndpoint.h"
#include "UnoBridge.h"

#include <memory>

namespace velmora::libreoffice {

// The link to a running office the endpoint accepts, made within the attach
// limit; of several, the first in the order of their windows
// (PutInWindowOrder). Each office is asked to listen on a pipe of its own
// (OfficePipeName), and a connection counts only when the socket's peer is
// that very office process; nothing is sent before. Null when no office can
// be reached; no office is ever started.
std::shared_ptr<UnoBridge> AttachToOffice(const OfficeEndpoint& endpoint,
                                          const std::vector<uint64_t>& windowProcesses = {});

}  // namespace velmora::libreoffice
