/*
 * Attaches to a running Word, types the ready phrase over the selection under a guard, then
 * releases Word and closes its window through the guard's second step.
 */
#include "WordDelivery.h"

#include "AttachFailureMessage.h"
#include "CloseWordWindow.h"
#include "GuardedSection.h"
#include "OfficeMessages.h"
#include "platform/runtime/OleErrors.h"

namespace velmora {

DeliveryResult DeliverToWord(WordDeliveryContext context)
{
    try {
        context.Word1.Connect();
    } catch (const EOleSysError&) {
        context.dialogs.ShowMessage(NoWordDocumentMessage(HandledErrorCode()), kErrorCaption, MessageIcon::Error);
        return DeliveryResult::AttachFailed;
    }
    // The option goes on before the typing: with it off, TypeText would insert the phrase in front
    // of the selected text instead of replacing it.
    RunGuarded(
        [&] {
            context.Word1.TurnOnReplaceSelection();
            context.Word1.TypeText(context.state.ResultText);
        },
        [&] {
            context.Word1.Disconnect();
            CloseWordWindow(context.windows, context.mainWindow);
        });
    return DeliveryResult::Completed;
}

}  // namespace velmora
