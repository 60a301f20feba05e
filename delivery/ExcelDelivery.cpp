#include "ExcelDelivery.h"

#include "AttachFailureMessage.h"
#include "CallReports.h"
#include "CloseSpreadsheetWindow.h"
#include "GuardedSection.h"
#include "texts/OfficeTexts.h"

#include <exception>

namespace velmora {

namespace {

// Whatever error the attach ends with counts as a spreadsheet not attached.
AttachFailure AttachSpreadsheet(Spreadsheet& spreadsheet)
{
    try {
        return spreadsheet.Attach();
    } catch (const std::exception&) {
        return AttachFailure::NotRunning;
    }
}

}  // namespace

DeliveryResult DeliverToExcel(ExcelDeliveryContext context, const std::string& phrase)
{
    Spreadsheet& spreadsheet = context.spreadsheet;
    if (const AttachFailure failure = AttachSpreadsheet(spreadsheet); failure != AttachFailure::None) {
        context.dialogs.ShowMessage(NoExcelDocumentMessage(failure), kErrorCaption, MessageIcon::Error);
        return DeliveryResult::AttachFailed;
    }
    // Asked before the quit, after which the spreadsheet may no longer answer.
    const WindowId spreadsheetWindow = spreadsheet.DocumentWindow();
    // A refused write leaves the spreadsheet's window as the user has it (a
    // cell being edited stays in its edit); the spreadsheet is let go all the same.
    bool refused = false;
    RunGuarded(
        [&] {
            const CallOutcome written = spreadsheet.WriteActiveCell(phrase);
            refused = written.kind == CallOutcome::Kind::Refused;
            RaiseUnlessDone(context.dialogs, written);
        },
        [&] {
            spreadsheet.AskToQuitAndRelease();
            if (!refused)
                CloseSpreadsheetWindow(context.windows, context.mainWindow, spreadsheetWindow);
        });
    return DeliveryResult::Completed;
}

}  // namespace velmora
