#pragma once

#include "platform/window_services/WindowServices.h"

namespace velmora {

// The closing step of the spreadsheet delivery: Velmora's main window steps
// back and the spreadsheet's window is closed. It acts on those two windows
// only, by their handles, and synthesises no key: keys would reach whatever
// window happens to be in front.
//
// mainWindow is lowered, then spreadsheetWindow (the spreadsheet's top-level
// window, read before it was asked to quit) gets the close request, unless
// it is gone already, unknown (0) or our own.
void CloseSpreadsheetWindow(WindowServices& windows, WindowId mainWindow, WindowId spreadsheetWindow);

}  // namespace velmora
