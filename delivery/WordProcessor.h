#pragma once

#include "CallOutcome.h"

#include <string>

namespace velmora {

// The running word processor as the deliveries and the "w" mode use it. A
// link attaches to the instance the user runs and never starts one.
class WordProcessor {
public:
    virtual ~WordProcessor() = default;

    // Attaches unless attached already.
    virtual AttachFailure Attach() = 0;
    virtual bool IsAttached() const = 0;

    // Cuts the selection onto the clipboard.
    virtual CallOutcome CutSelection() = 0;
    // Makes typing replace the selection (left on).
    virtual CallOutcome MakeTypingReplaceSelection() = 0;
    // Types the text at the selection.
    virtual CallOutcome TypeText(const std::string& text) = 0;
    // The word processor's own undo of its last action; false, with nothing
    // reported, when it is refused or undid nothing.
    virtual bool UndoLastAction() = 0;

    // Asks it to quit (its answer dropped) and lets go. Nothing happens when
    // nothing is attached.
    virtual void AskToQuitAndRelease() = 0;
};

}  // namespace velmora
