#pragma once

#include "RunningOffice.h"

#include <functional>
#include <string>

namespace velmora::libreoffice {

// Where the links look for the office. The program always uses the
// defaults; the integration tests point it at a pipe of their own and at
// their own offices only.
struct OfficeEndpoint {
    // The base of the offices' pipes (OfficePipeName).
    std::string pipeName = "velmora";
    // Which of the running offices may be asked to listen on the pipe; unset
    // for every one.
    std::function<bool(const OfficeProcess&)> acceptsOffice;
};

}  // namespace velmora::libreoffice
