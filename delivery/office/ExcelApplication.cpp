#include "ExcelApplication.h"

#include "CheckedCall.h"
#include "DeliveryRefusal.h"

#include "platform/automation/AutomationString.h"
#include "platform/automation/OutgoingCalls.h"
#include "platform/automation/RunningObjectTable.h"

#include <exception>

namespace velmora {

using automation::Variant;

TExcelApplication::TExcelApplication(UserDialogs& dialogs)
    : TOfficeApplication(
          {automation::kExcelApplicationClassId, automation::kExcelApplicationIid, automation::kExcelEventsIid},
          dialogs)
{
}

void TExcelApplication::WriteActiveCell(const std::string& text)
{
    const Variant value = Variant::FromString(automation::ToAutomationString(text));
    auto cell = GetObjectChecked(*GetDefaultInterface(), u"ActiveCell", "Application.ActiveCell");
    const automation::HResult written = cell->PutPropertyById(kFormulaR1C1DispId, value,
                                                              automation::kLocaleSystemDefault, nullptr);
    // A write the spreadsheet kept turning away until the user gave it up:
    // the report names the call and the code; the refusal, when the code is
    // one, then says what to do about it.
    if (automation::LastCallGivenUp() && RefusalMessage(written))
        ReportFailedCall(m_dialogs, written, "Range.FormulaR1C1");
    RaiseIfRefused(written);
    DropUnlessGivenUp(m_dialogs, written, "Range.FormulaR1C1");
    RaiseIfWriteFailed(written, "Range.FormulaR1C1");
}

WindowId TExcelApplication::MainWindow()
{
    try {
        Variant hwnd;
        if (automation::Failed(GetDefaultInterface()->GetProperty(u"Hwnd", hwnd)) || hwnd.type != Variant::Type::Int)
            return 0;
        // A window handle is a 32-bit value, also on 64-bit Windows.
        return static_cast<uint32_t>(hwnd.intValue);
    } catch (const std::exception&) {
        return 0;
    }
}

void TExcelApplication::RequestQuit(automation::AutomationObject& application)
{
    application.CallMethod(u"Quit", {});
}

}  // namespace velmora
