#pragma once

#include "WindowServices.h"

#include <memory>

namespace velmora {

// The window services of the system the program runs on: the X server's
// where the program was built with X11 (doing nothing when there is no
// server at run time), else services that find no window and send nothing.
std::unique_ptr<WindowServices> CreateSystemWindowServices();

}  // namespace velmora
