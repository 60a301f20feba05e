#pragma once

#include "delivery/CallOutcome.h"
#include "platform/runtime/OleErrors.h"

namespace velmora {

// The application refused a write as it refuses the user's typing there: a
// cell being edited, a locked cell of a protected sheet, a read-only
// document. The text is the message the user sees; nothing was written.
class EDeliveryRefused : public EOleException {
public:
    using EOleException::EOleException;
};

// A write the application did not take for any other reason (E_FAIL, an
// exception of its own): the text names the call and the failure, with what
// the application said about it. Reported as a refusal is; nothing was written.
class EDeliveryFailed : public EOleException {
public:
    using EOleException::EOleException;
};

// The message the user sees for a refusal.
const char* RefusalMessage(Refusal refusal);

}  // namespace velmora
