#pragma once

#include "delivery/OfficeDeliveries.h"
#include "delivery/WordProcessor.h"
#include "platform/user_io/UserDialogs.h"
#include "platform/window_services/WindowServices.h"

#include <string>

namespace velmora {

struct WordDeliveryContext {
    UserDialogs& dialogs;
    WordProcessor& wordProcessor;
    WindowServices& windows;
    WindowId mainWindow;
};

// Result code 1: the phrase typed at the word processor's selection, which
// typing replaces. AttachFailed after the error box when it cannot be
// attached. Once attached, it is asked to quit and let go, and
// CloseWordWindow runs, whether the typing completes or an error (then
// raised again) leaves it.
DeliveryResult DeliverToWord(WordDeliveryContext context, const std::string& phrase);

}  // namespace velmora
