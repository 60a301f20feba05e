#pragma once

#include "ExcelApplication.h"
#include "conversion/ModuleState.h"
#include "delivery/OfficeDeliveries.h"
#include "platform/user_io/UserDialogs.h"
#include "platform/window_services/WindowServices.h"

namespace velmora {

struct ExcelDeliveryContext {
    UMainState& state;
    UserDialogs& dialogs;
    TExcelApplication& Excel1;
    WindowServices& windows;
    WindowId mainWindow = 0;
};

// Result code 3: the phrase written into Excel's active cell. AttachFailed
// after the error box when attaching fails for any reason. Once attached,
// the spreadsheet's window is noted, then Excel is let go and
// CloseSpreadsheetWindow runs whether the write completes or an error (then
// raised again) leaves it; only after a refused write (EDeliveryRefused) is
// no window closed.
DeliveryResult DeliverToExcel(ExcelDeliveryContext context);

}  // namespace velmora
