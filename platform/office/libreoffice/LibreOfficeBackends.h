#pragma once

#include "platform/clipboard/Clipboard.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora::libreoffice {

// Asks the user which of the documents (their titles) to deliver into: the
// index picked, nullopt for none.
using ChooseDocument = std::function<std::optional<std::size_t>(const std::vector<std::string>& titles)>;

// Registers, in the running-object table, the running LibreOffice as the word
// processor (Writer, under Word's class id) and as the spreadsheet (Calc,
// under Excel's class id). Each lookup attaches anew to the office the user
// runs and never starts one. The word processor's Cut puts the cut text on
// the clipboard, which must outlive the registration. Of several offices on
// the display, the one with a window nearest the front is taken:
// windowProcesses gives the processes of the windows below Velmora's, front
// to back (empty where the window system does not say). Where that cannot
// tell (a Wayland session: its native windows are in no stack), the office
// whose document's window has the focus is taken, and with none,
// chooseDocument asks the user; an office whose current document is of
// another kind is passed over.
void RegisterLibreOfficeBackends(Clipboard& clipboard, std::function<std::vector<uint64_t>()> windowProcesses,
                                 ChooseDocument chooseDocument = {});

// Removes both providers again.
void RevokeLibreOfficeBackends();

}  // namespace velmora::libreoffice
