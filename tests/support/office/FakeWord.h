#pragma once

#include "FakeAutomationObject.h"
#include "FakeOffice.h"
#include "platform/clipboard/Clipboard.h"

#include <memory>
#include <string>
#include <vector>

namespace velmora::testing {

// A running word processor registered in the running-object table for as
// long as it lives: a document with a selection, the ReplaceSelection
// option, Cut onto a clipboard, TypeText, the document's Undo, Quit.
class FakeWord : public FakeOffice {
public:
    explicit FakeWord(Clipboard* clipboard = nullptr);
    ~FakeWord() override;
    FakeWord(const FakeWord&) = delete;
    FakeWord& operator=(const FakeWord&) = delete;

    // The document: text before the selection, the selection, text after.
    std::string before;
    std::string selected;
    std::string after;
    std::string Document() const { return before + selected + after; }

    // The document as it stood before each change, the last change last;
    // Undo goes back one step.
    struct Snapshot {
        std::string before, selected, after;
    };
    std::vector<Snapshot> undoStack;
    void Remember() { undoStack.push_back({before, selected, after}); }

    bool replaceSelection = true;
    // Given instead of the option's boolean when set (a wrong type, say).
    std::unique_ptr<automation::Variant> replaceSelectionAnswer;
    int quits = 0;
    // No running instance: the table finds nothing.
    bool running = true;

    std::shared_ptr<FakeAutomationObject> application;

private:
    automation::HResult GetObject(const OfficeCall& call, automation::Variant* result,
                                  std::shared_ptr<FakeAutomationObject> object);
    std::shared_ptr<FakeAutomationObject> MakeSelection();
    std::shared_ptr<FakeAutomationObject> MakeOptions();
    std::shared_ptr<FakeAutomationObject> MakeDocument();
    void TypeText(const std::string& text);

    Clipboard* m_clipboard;
};

}  // namespace velmora::testing
