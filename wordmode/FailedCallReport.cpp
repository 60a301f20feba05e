#include "FailedCallReport.h"

#include "delivery/CallReports.h"
#include "delivery/DeliveryRefusal.h"
#include "texts/OfficeTexts.h"

namespace velmora {

// The deliveries' rules say what each outcome means for the user; the
// window's deliveries show a failed write through the general error display,
// the mode in its own box, as it shows every message.
bool ReportUnlessDone(const CallOutcome& outcome, UserDialogs& dialogs)
{
    try {
        RaiseUnlessDone(dialogs, outcome);
        return true;
    } catch (const EDeliveryRefused& refusal) {
        dialogs.ShowMessage(refusal.what(), kErrorCaption, MessageIcon::Error);
    } catch (const EDeliveryFailed& failure) {
        dialogs.ShowMessage(failure.what(), kErrorCaption, MessageIcon::Error);
    } catch (const EOleException&) {
        // The failed read was reported as it was raised.
    }
    return false;
}

}  // namespace velmora
