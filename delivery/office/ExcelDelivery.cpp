#include "ExcelDelivery.h"

#include "CloseSpreadsheetWindow.h"
#include "GuardedSection.h"
#include "OfficeMessages.h"

#include <exception>

namespace velmora {

DeliveryResult DeliverToExcel(ExcelDeliveryContext context)
{
    try {
        context.Excel1.Connect();
    } catch (const std::exception&) {
        context.dialogs.ShowMessage(kNoExcelDocumentMessage, kErrorCaption, MessageIcon::Error);
        return DeliveryResult::AttachFailed;
    }
    // Asked before the quit, after which the spreadsheet may no longer answer.
    const WindowId spreadsheetWindow = context.Excel1.MainWindow();
    RunGuarded([&] { context.Excel1.WriteActiveCell(context.state.ResultText); },
               [&] {
                   context.Excel1.Disconnect();
                   CloseSpreadsheetWindow(context.windows, context.mainWindow, spreadsheetWindow);
               });
    return DeliveryResult::Completed;
}

}  // namespace velmora
