#pragma once

#include "ComOfficeApplication.h"
#include "delivery/WordProcessor.h"

#include <string>

namespace velmora {

// The word processor over COM automation: Word's application object from the
// running-object table, called late-bound by name. Each operation fetches
// the objects it needs anew from the application object and releases every
// one before it returns; a checked read that fails ends the operation with
// its outcome. A write's result code says whether it was refused as typing
// would be, given up by the user while Word kept it waiting, or failed.
class ComWordProcessor final : public WordProcessor, private ComOfficeApplication {
public:
    ComWordProcessor();

    AttachFailure Attach() override;
    bool IsAttached() const override;

    // Application.Selection (checked), then Selection.Cut.
    CallOutcome CutSelection() override;
    // Application.Options and Options.ReplaceSelection read (checked); only
    // when it is off, Application.Options again (checked) and true written
    // (its failure dropped unless given up).
    CallOutcome MakeTypingReplaceSelection() override;
    // Application.Selection anew (checked), then Selection.TypeText.
    CallOutcome TypeText(const std::string& text) override;
    // Application.ActiveDocument, then Document.Undo, both unchecked: false
    // when either fails or the document says it undid nothing.
    bool UndoLastAction() override;

    void AskToQuitAndRelease() override;

private:
    // Application.Quit with SaveChanges, OriginalFormat and RouteDocument omitted.
    void RequestQuit(automation::AutomationObject& application) override;
};

}  // namespace velmora
