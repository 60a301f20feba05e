#pragma once

#include "ComOfficeApplication.h"
#include "delivery/Spreadsheet.h"

#include <string>

namespace velmora {

// The spreadsheet over COM automation: Excel's application object from the
// running-object table, called late-bound.
class ComSpreadsheet final : public Spreadsheet, private ComOfficeApplication {
public:
    static constexpr automation::DispId kFormulaR1C1DispId = 264;

    ComSpreadsheet();

    AttachFailure Attach() override;
    bool IsAttached() const override;

    // Application.ActiveCell (checked), then its FormulaR1C1 put late-bound
    // by dispatch id in the system default locale, without a result. A code
    // that is a refusal as the spreadsheet refuses typing is a refusal (after
    // the user gave the call up, too); a cancelled call is given up; any
    // other failure is a failed write.
    CallOutcome WriteActiveCell(const std::string& text) override;

    // Application.Hwnd (unchecked: 0 when it gives none). Never raises.
    WindowId DocumentWindow() override;

    void AskToQuitAndRelease() override;

private:
    // Application.Quit, which takes no arguments.
    void RequestQuit(automation::AutomationObject& application) override;
};

}  // namespace velmora
