#pragma once

#include "delivery/CallOutcome.h"
#include "platform/user_io/UserDialogs.h"

namespace velmora {

// The "w" mode's box for a call into the word processor that did not
// succeed: a failed or given-up read as the checked call's report
// ("HRCHECK: "), a read without an object as "_ASSERTE: ", a failed write
// naming the call and the code, and a refusal saying why, both under
// "Ошибка". Nothing for a call that succeeded.
void ShowFailedCall(const CallOutcome& outcome, UserDialogs& dialogs);

}  // namespace velmora
