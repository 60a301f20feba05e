#pragma once

#include "conversion/ModuleState.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/user_io/UserDialogs.h"

namespace velmora {

// The "w" mode on a light host: the main window's logic over a hidden
// window of texts (HiddenMainWindow), no main window, no result dialog, no
// icons. The settings are read as the window reads them when it is created
// (and never written: the mode does not close a window). Ends the process
// itself, or throws EAbort when no word processor could be attached.
//
// No termination signal is caught here: a signal ends the mode as the
// system ends any program, with nothing written.
void RunWordModeWithoutWindow(UMainState& state, UserDialogs& dialogs, Clipboard& clipboard);

}  // namespace velmora
