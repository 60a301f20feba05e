/*
 * Types a phrase into the word processor, then lets it go and runs the window closing step. A
 * failed attach returns early, before the guarded section, as there is nothing to let go yet.
 */
#include "WordDelivery.h"

#include "AttachFailureMessage.h"
#include "CallReports.h"
#include "CloseWordWindow.h"
#include "GuardedSection.h"
#include "texts/OfficeTexts.h"

namespace velmora {

DeliveryResult DeliverToWord(WordDeliveryContext context, const std::string& phrase)
{
    WordProcessor& word = context.wordProcessor;
    if (const AttachFailure failure = word.Attach(); failure != AttachFailure::None) {
        context.dialogs.ShowMessage(NoWordDocumentMessage(failure), kErrorCaption, MessageIcon::Error);
        return DeliveryResult::AttachFailed;
    }
    RunGuarded(
        [&] {
            // Must come before TypeText: the setting decides whether the text replaces the
            // selection.
            RaiseUnlessDone(context.dialogs, word.MakeTypingReplaceSelection());
            RaiseUnlessDone(context.dialogs, word.TypeText(phrase));
        },
        [&] {
            word.AskToQuitAndRelease();
            CloseWordWindow(context.windows, context.mainWindow);
        });
    return DeliveryResult::Completed;
}

}  // namespace velmora
