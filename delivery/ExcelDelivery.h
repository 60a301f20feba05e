#pragma once

#include "delivery/OfficeDeliveries.h"
#include "delivery/Spreadsheet.h"
#include "platform/user_io/UserDialogs.h"
#include "platform/window_services/WindowServices.h"

#include <string>

namespace velmora {

struct ExcelDeliveryContext {
    UserDialogs& dialogs;
    Spreadsheet& spreadsheet;
    WindowServices& windows;
    WindowId mainWindow = 0;
};

// Result code 3: the phrase written into the spreadsheet's active cell.
// AttachFailed after the error box when attaching fails for any reason. Once
// attached, the spreadsheet's window is noted, then it is asked to quit and
// let go, and CloseSpreadsheetWindow runs whether the write completes or an
// error (then raised again) leaves it; only after a refused write
// (EDeliveryRefused) is no window closed.
DeliveryResult DeliverToExcel(ExcelDeliveryContext context, const std::string& phrase);

}  // namespace velmora
