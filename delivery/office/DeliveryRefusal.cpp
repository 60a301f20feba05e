/*
 * Sorts out the result codes that count as a refusal and raises them with a message for the user.
 */
#include "DeliveryRefusal.h"

#include "OfficeMessages.h"

namespace velmora {

const char* RefusalMessage(automation::HResult code)
{
    switch (code) {
    case automation::kCallRejected:
        return kCellBeingEditedMessage;
    case automation::kAccessDenied:
        return kProtectedCellMessage;
    case automation::kReadOnly:
        return kReadOnlyDocumentMessage;
    default:
        return nullptr;
    }
}

void RaiseIfRefused(automation::HResult code)
{
    // A null message means the code is no refusal, which covers success and other failures alike;
    // those are left to the caller.
    if (const char* message = RefusalMessage(code))
        throw EDeliveryRefused(message, code);
}

}  // namespace velmora
