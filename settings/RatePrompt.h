#pragma once

#include "platform/user_io/UserDialogs.h"

namespace velmora {

// The VAT rate prompt of the SetNDS button: asks until the rate is positive.
// rate changes at once, also to a refused value that is not positive, which
// the next prompt offers again. Cancel ends the loop at any prompt and puts
// back the rate the loop started with, so the user can always get out.
void RunRatePrompt(float& rate, UserDialogs& dialogs);

}  // namespace velmora
