#pragma once

#include "WordApplication.h"
#include "conversion/ModuleState.h"
#include "delivery/OfficeDeliveries.h"
#include "platform/user_io/UserDialogs.h"
#include "platform/window_services/WindowServices.h"

namespace velmora {

struct WordDeliveryContext {
    UMainState& state;
    UserDialogs& dialogs;
    TWordApplication& Word1;
    WindowServices& windows;
    WindowId mainWindow;
};

// Result code 1: the phrase typed at Word's selection. AttachFailed after the
// error box when Word cannot be attached (EOleSysError); any other error of
// the attach travels out untouched. Once attached, Word is let go and
// CloseWordWindow runs whether the typing completes or an error (then
// raised again) leaves it.
DeliveryResult DeliverToWord(WordDeliveryContext context);

}  // namespace velmora
