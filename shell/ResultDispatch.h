#pragma once

#include "ModuleState.h"
#include "delivery/OfficeDeliveries.h"
#include "delivery/ResultDialog.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/user_io/TextField.h"

namespace velmora {

struct DispatchContext {
    UMainState& state;
    TextField& edit1;
    ResultDialog& dialog;
    OfficeDeliveries& deliveries;
    Clipboard& clipboard;
};

// The tail of the conversion handler once state.ResultText holds the phrase:
// LastResultText, the dialog, the chosen
// delivery, then Edit1 back to the whole rubles and the texts emptied.
void DispatchResult(DispatchContext& context);

}  // namespace velmora
