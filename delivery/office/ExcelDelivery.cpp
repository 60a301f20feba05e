#include "ExcelDelivery.h"

#include "AttachFailureMessage.h"
#include "CloseSpreadsheetWindow.h"
#include "DeliveryRefusal.h"
#include "GuardedSection.h"
#include "OfficeMessages.h"

#include <exception>

namespace velmora {

DeliveryResult DeliverToExcel(ExcelDeliveryContext context)
{
    try {
        context.Excel1.Connect();
    } catch (const std::exception&) {
        context.dialogs.ShowMessage(NoExcelDocumentMessage(HandledErrorCode()), kErrorCaption, MessageIcon::Error);
        return DeliveryResult::AttachFailed;
    }
    // Asked before the quit, after which the spreadsheet may no longer answer.
    const WindowId spreadsheetWindow = context.Excel1.MainWindow();
    // A refused write leaves the spreadsheet's window as the user has it (a
    // cell being edited stays in its edit); Excel is let go all the same.
    bool refused = false;
    RunGuarded(
        [&] {
            try {
                context.Excel1.WriteActiveCell(context.state.ResultText);
            } catch (const EDeliveryRefused&) {
                refused = true;
                throw;
            }
        },
        [&] {
            context.Excel1.Disconnect();
            if (!refused)
                CloseSpreadsheetWindow(context.windows, context.mainWindow, spreadsheetWindow);
        });
    return DeliveryResult::Completed;
}

}  // namespace velmora
