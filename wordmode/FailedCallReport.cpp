#include "FailedCallReport.h"

#include "delivery/CallReports.h"
#include "delivery/DeliveryRefusal.h"
#include "texts/OfficeTexts.h"

namespace velmora {

void ShowFailedCall(const CallOutcome& outcome, UserDialogs& dialogs)
{
    switch (outcome.kind) {
    case CallOutcome::Kind::Done:
        return;
    case CallOutcome::Kind::ReadFailed:
    case CallOutcome::Kind::GivenUp:
        dialogs.ShowMessage(FailedCallText(outcome.member, outcome.failure), kFailedCallCaption, MessageIcon::Error);
        return;
    case CallOutcome::Kind::NoObject:
        dialogs.ShowMessage(MissingObjectText(outcome.member, outcome.failure), kMissingObjectCaption,
                            MessageIcon::Error);
        return;
    case CallOutcome::Kind::WriteFailed:
        dialogs.ShowMessage(FailedCallText(outcome.member, outcome.failure), kErrorCaption, MessageIcon::Error);
        return;
    case CallOutcome::Kind::Refused:
        if (outcome.givenUpFirst)
            dialogs.ShowMessage(FailedCallText(outcome.member, outcome.failure), kFailedCallCaption, MessageIcon::Error);
        dialogs.ShowMessage(RefusalMessage(outcome.refusal), kErrorCaption, MessageIcon::Error);
        return;
    }
}

}  // namespace velmora
