#pragma once

#include "UnoBridge.h"

#include <functional>

namespace velmora::libreoffice {

// Runs work on the office's main thread: the office calls us back there, and
// the calls that work makes into the office meanwhile are nested in that
// call, so the office runs them on its main thread too. For the calls that
// the office's KDE face cannot take from another thread (ending the office:
// it processes its events to idle there, waiting on the main thread, which
// waits on it). Waits as long as work takes; work's result, false when the
// link broke first or work failed with a UNO error. Work keeps nothing of
// the caller's by reference: it may still run after a broken link.
bool RunOnTheOfficeMainThread(UnoBridge& link, std::function<bool()> work);

}  // namespace velmora::libreoffice
