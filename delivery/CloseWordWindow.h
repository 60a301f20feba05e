#pragma once

#include "platform/window_services/WindowServices.h"

namespace velmora {

// Walks down the Z order from mainWindow and sends the close request to the
// first window whose whole caption (its first 127 characters) is
// "Microsoft Word", ignoring the case of A-Z only; waits until it has handled
// it. Windows above mainWindow are never examined.
void CloseWordWindow(WindowServices& windows, WindowId mainWindow);

}  // namespace velmora
