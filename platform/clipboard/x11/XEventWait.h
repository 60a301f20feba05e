#pragma once

#include <X11/Xlib.h>

#include <chrono>

namespace velmora {

// Waits until the X connection has an event to read. False once the
// deadline has passed or the connection has failed.
bool WaitForXEvent(Display* display, std::chrono::steady_clock::time_point deadline);

}  // namespace velmora
