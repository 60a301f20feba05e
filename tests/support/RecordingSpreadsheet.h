#pragma once

#include "RecordingOfficeLink.h"
#include "delivery/Spreadsheet.h"

namespace velmora::testing {

// The spreadsheet's double: records every call and gives the outcome it is
// told to; DocumentWindow answers window.
class RecordingSpreadsheet : public Spreadsheet, public RecordingOfficeLink {
public:
    WindowId window = 0;

    AttachFailure Attach() override { return attached ? AttachFailure::None : RecordAttach(); }
    bool IsAttached() const override { return attached; }
    CallOutcome WriteActiveCell(const std::string& text) override
    {
        texts.push_back(text);
        return Record("WriteActiveCell");
    }
    WindowId DocumentWindow() override
    {
        Record("DocumentWindow");
        return window;
    }
    void AskToQuitAndRelease() override
    {
        if (attached)
            RecordQuit();
    }
};

}  // namespace velmora::testing
