#pragma once

#include "delivery/CallOutcome.h"
#include "platform/user_io/UserDialogs.h"

namespace velmora {

// What the user is shown of an office call's outcome, and how the operation
// ends. Nothing happens for a call that was done. Otherwise:
// - a failed or given-up read, and a call given up while the office kept it
//   waiting: the box captioned "HRCHECK: " names the call and the failure,
//   then EOleException with the same text is raised;
// - a read that gave no object: the box captioned "_ASSERTE: ", then
//   EOleException;
// - a write that failed for another reason: EDeliveryFailed with the text of
//   the failed-call report, no box (it is shown where a refusal is shown);
// - a refusal: EDeliveryRefused with the message that says what to do, after
//   the failed-call report when the user first gave up waiting on the call.
// The reports read "Вызов Application.Selection не удался: <failure>" and
// "Вызов Application.Selection не дал объекта: <failure>".
void RaiseUnlessDone(UserDialogs& dialogs, const CallOutcome& outcome);

}  // namespace velmora
