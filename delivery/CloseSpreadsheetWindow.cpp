#include "CloseSpreadsheetWindow.h"

namespace velmora {

void CloseSpreadsheetWindow(WindowServices& windows, WindowId mainWindow, WindowId spreadsheetWindow)
{
    if (mainWindow != 0)
        windows.Lower(mainWindow);
    // The spreadsheet may have closed its window itself while it quit.
    if (spreadsheetWindow != 0 && spreadsheetWindow != mainWindow && windows.IsOpen(spreadsheetWindow))
        windows.RequestClose(spreadsheetWindow);
}

}  // namespace velmora
