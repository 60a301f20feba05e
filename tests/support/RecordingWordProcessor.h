#pragma once

#include "RecordingOfficeLink.h"
#include "delivery/WordProcessor.h"

namespace velmora::testing {

// The word processor's double: records every call and gives the outcome it
// is told to; UndoLastAction answers undoes (false unless told).
class RecordingWordProcessor : public WordProcessor, public RecordingOfficeLink {
public:
    bool undoes = false;

    AttachFailure Attach() override { return attached ? AttachFailure::None : RecordAttach(); }
    bool IsAttached() const override { return attached; }
    CallOutcome CutSelection() override { return Record("CutSelection"); }
    CallOutcome MakeTypingReplaceSelection() override { return Record("MakeTypingReplaceSelection"); }
    CallOutcome TypeText(const std::string& text) override
    {
        texts.push_back(text);
        return Record("TypeText");
    }
    bool UndoLastAction() override
    {
        Record("UndoLastAction");
        return undoes;
    }
    void AskToQuitAndRelease() override
    {
        if (attached)
            RecordQuit();
    }
};

}  // namespace velmora::testing
