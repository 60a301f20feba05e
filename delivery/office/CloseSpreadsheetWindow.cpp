/*
 * Closes the spreadsheet's window after a delivery, by keys where the system has window keys and
 * by a close request elsewhere. The key path first checks whose window came forward, since keys go
 * to whichever window is in front.
 */
#include "CloseSpreadsheetWindow.h"

#include "ExcelDelivery.h"

namespace velmora {

bool BelongsToSpreadsheet(WindowServices& windows, WindowId window, WindowId spreadsheetWindow)
{
    if (window == 0)
        return false;
    if (windows.ClassName(window) == kExcelWindowClass)
        return true;
    if (spreadsheetWindow == 0)
        return false;
    // Process 0 is ruled out first, or two windows with no known process would count as belonging
    // together.
    const uint64_t process = windows.ProcessOf(window);
    return process != 0 && process == windows.ProcessOf(spreadsheetWindow);
}

void CloseSpreadsheetWindow(WindowServices& windows, WindowId mainWindow, WindowId spreadsheetWindow)
{
    if (windows.HasSystemWindowKeys()) {
        if (BelongsToSpreadsheet(windows, windows.WindowBroughtForwardByAltEsc(), spreadsheetWindow))
            SendExcelClosingKeys(windows);
        return;
    }
    if (mainWindow != 0)
        windows.Lower(mainWindow);
    // The office may have closed the document's window itself while it quit.
    if (spreadsheetWindow != 0 && spreadsheetWindow != mainWindow && windows.IsOpen(spreadsheetWindow))
        windows.RequestClose(spreadsheetWindow);
}

}  // namespace velmora
