#pragma once

#include "ExcelApplication.h"
#include "conversion/ModuleState.h"
#include "delivery/OfficeDeliveries.h"
#include "platform/ui/UserDialogs.h"
#include "platform/windows/WindowServices.h"

namespace velmora {

struct ExcelDeliveryContext {
    UMainState& state;
    UserDialogs& dialogs;
    TExcelApplication& Excel1;
    WindowServices& windows;
};

// Result code 3: the phrase written into Excel's active cell. AttachFailed
// after the error box when attaching fails for any reason. Once attached,
// Excel is let go and the eight closing key events are sent whether the
// write completes or an error (then raised again) leaves it.
DeliveryResult DeliverToExcel(ExcelDeliveryContext context);

// Alt+Esc, then Alt+F4, as eight key events.
void SendExcelClosingKeys(WindowServices& windows);

}  // namespace velmora
