#pragma once

#include "OfficeEndpoint.h"

#include <com/sun/star/frame/XDesktop.hpp>

namespace velmora::libreoffice {

// The desktop of the office listening on the endpoint's pipe. When nothing
// listens there but an instance with the endpoint's profile runs, that
// instance is asked to listen and the pipe is tried again for a few seconds.
// Null when no office can be reached; no office is ever started.
css::uno::Reference<css::frame::XDesktop> AttachToDesktop(const OfficeEndpoint& endpoint);

}  // namespace velmora::libreoffice
