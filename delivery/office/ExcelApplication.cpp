#include "ExcelApplication.h"

#include "platform/automation/AutomationString.h"
#include "platform/automation/RunningObjectTable.h"

namespace velmora {

using automation::Variant;

TExcelApplication::TExcelApplication(UserDialogs& dialogs)
    : TOfficeApplication({automation::kExcelApplicationClassId, automation::kExcelApplicationIid,
                          automation::kExcelEventsIid},
                         dialogs)
{
}

void TExcelApplication::WriteActiveCell(const std::string& text)
{
    const Variant value = Variant::FromString(automation::ToAutomationString(text));
    auto cell = GetObjectChecked(*GetDefaultInterface(), u"ActiveCell", "Application.ActiveCell");
    cell->PutPropertyById(kFormulaR1C1DispId, value, automation::kLocaleSystemDefault, nullptr);
}

void TExcelApplication::RequestQuit(automation::AutomationObject& application)
{
    application.CallMethod(u"Quit", {});
}

}  // namespace velmora
