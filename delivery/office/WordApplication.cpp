/*
 * Carries out the word processor's side of the link: cutting, typing, undo and the quit call. Each
 * method fetches the objects it needs afresh through GetDefaultInterface, which attaches first if
 * nothing is held. Cutting and typing pass their result through three checks in a fixed order,
 * while Undo reports a failed call as false.
 */
#include "WordApplication.h"

#include "CheckedCall.h"
#include "DeliveryRefusal.h"

#include "platform/automation/AutomationString.h"
#include "platform/automation/RunningObjectTable.h"

namespace velmora {

using automation::Variant;

TWordApplication::TWordApplication(UserDialogs& dialogs)
    : TOfficeApplication(
          {automation::kWordApplicationClassId, automation::kWordApplicationIid, automation::kWordEventsIid}, dialogs)
{
}

void TWordApplication::CutSelection()
{
    auto selection = GetObjectChecked(*GetDefaultInterface(), u"Selection", "Application.Selection");
    const automation::HResult cut = selection->CallMethod(u"Cut", {});
    // Comes before RaiseIfRefused because kCallRejected matches both: here it gets the failed-call
    // box and EOleException, in the other order it would raise EDeliveryRefused with no box.
    DropUnlessGivenUp(m_dialogs, cut, "Selection.Cut");
    RaiseIfRefused(cut);
    RaiseIfWriteFailed(cut, "Selection.Cut");
}

void TWordApplication::TurnOnReplaceSelection()
{
    bool on = false;
    {
        auto options = GetObjectChecked(*GetDefaultInterface(), u"Options", "Application.Options");
        on = GetBoolChecked(*options, u"ReplaceSelection", "Options.ReplaceSelection");
    }
    // Leaves the user's option unwritten when it already has the wanted value.
    if (on)
        return;
    auto options = GetObjectChecked(*GetDefaultInterface(), u"Options", "Application.Options");
    // A failure other than a given-up call is dropped, so typing goes ahead with the option as it
    // stands.
    DropUnlessGivenUp(m_dialogs, options->PutProperty(u"ReplaceSelection", Variant::FromBool(true)),
                      "Options.ReplaceSelection");
}

void TWordApplication::TypeText(const std::string& text)
{
    auto selection = GetObjectChecked(*GetDefaultInterface(), u"Selection", "Application.Selection");
    const automation::HResult typed = selection->CallMethod(
        u"TypeText", {Variant::FromString(automation::ToAutomationString(text))});
    DropUnlessGivenUp(m_dialogs, typed, "Selection.TypeText");
    RaiseIfRefused(typed);
    // Takes the failures the two checks above let through; on success all three do nothing.
    RaiseIfWriteFailed(typed, "Selection.TypeText");
}

bool TWordApplication::Undo()
{
    Variant document;
    // No active document gives false, but GetDefaultInterface may still raise if it has to attach
    // and cannot.
    if (automation::Failed(GetDefaultInterface()->GetProperty(u"ActiveDocument", document)) ||
        document.type != Variant::Type::Object || !document.objectValue)
        return false;
    Variant undone;
    if (automation::Failed(document.objectValue->CallMethod(u"Undo", {}, &undone)))
        return false;
    // A call that succeeds can still have undone nothing, so only a boolean true counts.
    return undone.type == Variant::Type::Bool && undone.boolValue != Variant::kFalse;
}

void TWordApplication::RequestQuit(automation::AutomationObject& application)
{
    // Word's Quit takes three optional arguments, all marked as omitted here. Its result is
    // ignored, so Disconnect goes on to release the link even when Word declines.
    application.CallMethod(u"Quit", {Variant::Omitted(), Variant::Omitted(), Variant::Omitted()});
}

}  // namespace velmora
