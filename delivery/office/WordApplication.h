#pragma once

#include "OfficeApplication.h"

#include <string>

namespace velmora {

// The link to a running word processor (Word1). Each operation fetches the
// application object anew and releases every object it obtains before it
// returns. Checked reads report and raise EOleException; the writes marked
// unchecked drop their result, unless the user gave the call up while Word
// kept it waiting (DropUnlessGivenUp); a failed cut or typing raises
// EDeliveryRefused or EDeliveryFailed, since the phrase did not go in.
class TWordApplication : public TOfficeApplication {
public:
    explicit TWordApplication(UserDialogs& dialogs);

    // Application.Selection (checked), then Selection.Cut. A write refused
    // as the word processor refuses typing (a read-only document) raises
    // EDeliveryRefused, here and in TypeText; any other failure of the write
    // raises EDeliveryFailed.
    void CutSelection();
    // Application.Options and Options.ReplaceSelection read (checked); only
    // when it is off, Application.Options again (checked) and true written
    // (unchecked). The option is left on.
    void TurnOnReplaceSelection();
    // Application.Selection anew (checked), then Selection.TypeText; any
    // failure of it raises (EDeliveryRefused, EDeliveryFailed).
    void TypeText(const std::string& text);
    // Application.ActiveDocument, then Document.Undo: the word processor's
    // own undo of its last action, which gives back text with its paragraph
    // breaks and formatting. Both unchecked: false, with nothing reported,
    // when either is refused or the document says it undid nothing.
    bool Undo();

protected:
    // Application.Quit with SaveChanges, OriginalFormat and RouteDocument omitted.
    void RequestQuit(automation::AutomationObject& application) override;
};

}  // namespace velmora
