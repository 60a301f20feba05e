#pragma once

#include "OfficeApplication.h"
#include "platform/window_services/WindowServices.h"

#include <string>

namespace velmora {

// The link to a running spreadsheet (Excel1).
class TExcelApplication : public TOfficeApplication {
public:
    static constexpr automation::DispId kFormulaR1C1DispId = 264;

    explicit TExcelApplication(UserDialogs& dialogs);

    // Application.ActiveCell (checked), then its FormulaR1C1 put late-bound
    // by dispatch id in the system default locale, without a result
    // (a refusal as the spreadsheet refuses typing raises EDeliveryRefused,
    // any other failure EDeliveryFailed).
    void WriteActiveCell(const std::string& text);

    // Application.Hwnd, the window the spreadsheet shows its document in
    // (unchecked: 0 when it gives none). Never raises.
    WindowId MainWindow();

protected:
    // Application.Quit, which takes no arguments.
    void RequestQuit(automation::AutomationObject& application) override;
};

}  // namespace velmora
