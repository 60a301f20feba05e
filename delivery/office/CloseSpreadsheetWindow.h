#pragma once

#include "platform/window_services/WindowServices.h"

#include <string_view>

namespace velmora {

// The closing step of the spreadsheet delivery: Velmora's main window steps
// back and the spreadsheet's window is closed. It acts on those two windows
// only, never on whatever happens to have the focus.
//
// Where Alt+Esc and Alt+F4 have their fixed meaning (Windows), the eight
// closing keys are sent, but only when the window that Alt+Esc brings forward
// belongs to the spreadsheet: its class is Excel's, or its process is that of
// spreadsheetWindow. Otherwise nothing is sent.
//
// Elsewhere no key is synthesised: mainWindow is lowered, then
// spreadsheetWindow (the window of the document the delivery wrote into) gets
// the close request, unless it is gone already or unknown (0).
void CloseSpreadsheetWindow(WindowServices& windows, WindowId mainWindow, WindowId spreadsheetWindow);

// The window belongs to the spreadsheet program.
bool BelongsToSpreadsheet(WindowServices& windows, WindowId window, WindowId spreadsheetWindow);

// The class of Excel's main window.
inline constexpr std::string_view kExcelWindowClass = "XLMAIN";

}  // namespace velmora
