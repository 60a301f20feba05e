#pragma once

#include "platform/ui/Clipboard.h"

namespace velmora::libreoffice {

// Registers, in the running-object table, the running LibreOffice as the word
// processor (Writer, under Word's class id) and as the spreadsheet (Calc,
// under Excel's class id). Each lookup attaches anew to the office the user
// runs and never starts one. The word processor's Cut puts the cut text on
// the clipboard, which must outlive the registration.
void RegisterLibreOfficeBackends(Clipboard& clipboard);

// Removes both providers again.
void RevokeLibreOfficeBackends();

}  // namespace velmora::libreoffice
