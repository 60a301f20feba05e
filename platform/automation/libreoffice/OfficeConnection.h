#pragma once

#include "OfficeEndpoint.h"
#include "OfficeLink.h"

#include <memory>

namespace velmora::libreoffice {

// The link to the office listening on the endpoint's pipe. When nothing
// listens there, each running office the endpoint accepts, on whatever
// profile, is asked in turn to listen, until one answers. A socket on the
// pipe's path that is not the user's own, or that others may open, is never
// connected to. Null when no office can be reached; no office is ever
// started.
std::shared_ptr<OfficeLink> AttachToOffice(const OfficeEndpoint& endpoint);

}  // namespace velmora::libreoffice
