#pragma once

#include "WindowServices.h"

#include <memory>

namespace velmora {

// The window system the program's windows live on, as the toolkit reports it.
enum class WindowSystem { X11, Other };

// The window services of that system: on Windows the Win32 services; else the
// X server's where the program was built with X11 and its windows are X11
// windows (doing nothing when there is no server at run time); else (Wayland,
// offscreen) services that find no window and send nothing, so that no X11
// code ever sees a window of another system.
std::unique_ptr<WindowServices> CreateSystemWindowServices(WindowSystem system);

// Whether the X server that DISPLAY names takes a connection (XWayland
// included); false without one, and where the program was built without X11.
bool X11ServerAnswers();

}  // namespace velmora
