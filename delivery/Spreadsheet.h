#pragma once

#include "CallOutcome.h"
#include "platform/window_services/WindowServices.h"

#include <string>

namespace velmora {

// The running spreadsheet as the delivery uses it. A link attaches to the
// instance the user runs and never starts one.
class Spreadsheet {
public:
    virtual ~Spreadsheet() = default;

    // Attaches unless attached already.
    virtual AttachFailure Attach() = 0;
    virtual bool IsAttached() const = 0;

    // Writes the text into the active cell.
    virtual CallOutcome WriteActiveCell(const std::string& text) = 0;
    // The window the spreadsheet shows its document in; 0 when it gives none.
    // Never raises.
    virtual WindowId DocumentWindow() = 0;

    // Asks it to quit (its answer dropped) and lets go. Nothing happens when
    // nothing is attached.
    virtual void AskToQuitAndRelease() = 0;
};

}  // namespace velmora
