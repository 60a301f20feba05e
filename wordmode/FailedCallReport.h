#pragma once

#include "delivery/CallOutcome.h"
#include "platform/user_io/UserDialogs.h"

namespace velmora {

// What the "w" mode shows of a call into the word processor: nothing when it
// was done; a failed read as the deliveries report it, and a failed or
// refused write in a box captioned "Ошибка", naming the call or saying why.
// True when the call was done.
bool ReportUnlessDone(const CallOutcome& outcome, UserDialogs& dialogs);

}  // namespace velmora
