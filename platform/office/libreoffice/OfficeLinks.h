#pragma once

#include "delivery/Spreadsheet.h"
#include "delivery/WordProcessor.h"
#include "platform/clipboard/Clipboard.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora::libreoffice {

// The links to the office the user runs on the display: Writer as the word
// processor, Calc as the spreadsheet. Of several offices, the one with a
// window nearest the front is taken: windowProcesses gives the processes of
// the windows below Velmora's, front to back (empty where the window system
// does not say). Where that cannot tell (a Wayland session: its native
// windows are in no stack), the office whose document's window has the
// focus is taken, and with none, chooseDocument asks the user (the index of
// the title picked, none for no pick). The Writer link's cut puts the cut
// text on the clipboard, which must outlive it.
struct OfficeLinks {
    std::unique_ptr<WordProcessor> wordProcessor;
    std::unique_ptr<Spreadsheet> spreadsheet;
};

OfficeLinks MakeOfficeLinks(
    Clipboard& clipboard, std::function<std::vector<uint64_t>()> windowProcesses,
    std::function<std::optional<std::size_t>(const std::vector<std::string>& titles)> chooseDocument);

}  // namespace velmora::libreoffice
