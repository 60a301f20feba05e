#pragma once

#include "FrontEnd.h"

#include <string_view>

namespace velmora {

// The program on a front-end, started with the arguments (their text, see
// ArgumentText): the "w" mode when they ask for it, the main window
// otherwise. An error that ends either is shown by the general error
// display. Returns the exit status.
int RunProgram(FrontEnd& frontEnd, std::string_view arguments);

}  // namespace velmora
