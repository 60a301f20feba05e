#pragma once

#include "platform/clipboard/Clipboard.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace velmora::libreoffice {

// Registers, in the running-object table, the running LibreOffice as the word
// processor (Writer, under Word's class id) and as the spreadsheet (Calc,
// under Excel's class id). Each lookup attaches anew to the office the user
// runs and never starts one. The word processor's Cut puts the cut text on
// the clipboard, which must outlive the registration. Of several offices on
// the display, the one with a window nearest the front is taken:
// windowProcesses gives the processes of the windows below Velmora's, front
// to back (empty where the window system does not say).
void RegisterLibreOfficeBackends(Clipboard& clipboard, std::function<std::vector<uint64_t>()> windowProcesses);

// Removes both providers again.
void RevokeLibreOfficeBackends();

}  // namespace velmora::libreoffice
