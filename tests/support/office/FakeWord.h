#pragma once

#include "FakeAutomationObject.h"
#include "FakeOffice.h"
#include "platform/ui/Clipboard.h"

#include <memory>
#include <string>

namespace velmora::testing {

// A running word processor registered in the running-object table for as
// long as it lives: a document with a selection, the ReplaceSelection
// option, Cut onto a clipboard, TypeText, Quit.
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
    void TypeText(const std::string& text);

    Clipboard* m_clipboard;
};

}  // namespace velmora::testing
