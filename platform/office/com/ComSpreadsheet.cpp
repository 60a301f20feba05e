/*
 * Puts text into the active cell of the running spreadsheet and sorts the result code into
 * refused, given up or failed. The write and the window query both get the application from the
 * base class, which attaches first when nothing is held. If that fails, WriteActiveCell lets the
 * exception through, while DocumentWindow answers 0.
 */
#include "ComSpreadsheet.h"

#include "ComCallOutcomes.h"
#include "platform/automation/AutomationString.h"
#include "platform/automation/OutgoingCalls.h"
#include "platform/automation/RunningObjectTable.h"

#include <exception>

namespace velmora {

using automation::HResult;
using automation::Variant;

ComSpreadsheet::ComSpreadsheet()
    : ComOfficeApplication(
          {automation::kExcelApplicationClassId, automation::kExcelApplicationIid, automation::kExcelEventsIid})
{
}

AttachFailure ComSpreadsheet::Attach()
{
    return Connect();
}

bool ComSpreadsheet::IsAttached() const
{
    return IsConnected();
}

CallOutcome ComSpreadsheet::WriteActiveCell(const std::string& text)
{
    constexpr std::string_view kMember = "Range.FormulaR1C1";
    const Variant value = Variant::FromString(automation::ToAutomationString(text));
    const ObjectRead cell = ReadObject(*Application(), u"ActiveCell", "Application.ActiveCell");
    if (!cell.object)
        return cell.outcome;
    const HResult written = cell.object->PutPropertyById(kFormulaR1C1DispId, value, automation::kLocaleSystemDefault,
                                                         nullptr);
    if (automation::Succeeded(written))
        return {};
    // A write the spreadsheet kept turning away until the user gave it up is
    // reported as such before the refusal says what to do about it.
    if (const auto refusal = RefusalOf(written))
        return RefusedOutcome(kMember, written, *refusal, automation::LastCallGivenUp());
    // RefusalOf has already taken kCallRejected, so of the two codes IsGivenUp accepts only
    // kCallCancelled can still match.
    if (IsGivenUp(written))
        return GivenUpOutcome(kMember, written);
    return WriteFailedOutcome(kMember, written);
}

WindowId ComSpreadsheet::DocumentWindow()
{
    try {
        // A handle with its top bit set may arrive as a negative integer. The cast to uint32_t
        // below turns -2147483648 into 2147483648, with no sign extension into a wider type.
        Variant hwnd;
        if (automation::Failed(Application()->GetProperty(u"Hwnd", hwnd)) || hwnd.type != Variant::Type::Int)
            return 0;
        // A window handle is a 32-bit value, also on 64-bit Windows.
        return static_cast<uint32_t>(hwnd.intValue);
    } catch (const std::exception&) {
        return 0;
    }
}

void ComSpreadsheet::AskToQuitAndRelease()
{
    Disconnect();
}

void ComSpreadsheet::RequestQuit(automation::AutomationObject& application)
{
    // The result is ignored, so Disconnect goes on to release the application even when it
    // declines to quit.
    application.CallMethod(u"Quit", {});
}

}  // namespace velmora
