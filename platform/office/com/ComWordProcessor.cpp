/*
 * Cuts, types and undoes in the running word processor. The cut and the typing read the selection
 * afresh, stop with that read's outcome if it gives no object, and otherwise let WriteOutcome sort
 * the call's code. Only the application object is kept between calls, so a selection the user has
 * changed in the meantime is the one used. A failed attach leaves these operations as an exception
 * from Application, not as an outcome.
 */
#include "ComWordProcessor.h"

#include "ComCallOutcomes.h"
#include "platform/automation/AutomationString.h"
#include "platform/automation/RunningObjectTable.h"

namespace velmora {

using automation::HResult;
using automation::Variant;

namespace {

// A cut or a typing: given up first, then refused as typing would be (a
// read-only document), then failed for any other reason.
CallOutcome WriteOutcome(HResult code, std::string_view member)
{
    if (automation::Succeeded(code))
        return {};
    // This test has to precede RefusalOf, which would also match kCallRejected and report a
    // refusal. After it, only kAccessDenied and kReadOnly can still become refusals, and
    // givenUpFirst is false for both.
    if (IsGivenUp(code))
        return GivenUpOutcome(member, code);
    if (const auto refusal = RefusalOf(code))
        return RefusedOutcome(member, code, *refusal, false);
    return WriteFailedOutcome(member, code);
}

// A checked read of a boolean: an automation boolean, or an integer; any
// other value fails as a type mismatch.
CallOutcome ReadBool(automation::AutomationObject& owner, std::u16string_view property, std::string_view member,
                     bool& value)
{
    Variant read;
    if (const HResult code = owner.GetProperty(property, read); automation::Failed(code))
        return ReadFailedOutcome(member, code);
    // Automation's true is normally -1, not 1, so a boolean is compared with kFalse and an integer
    // with 0. On failure the caller's value is left unchanged.
    if (read.type == Variant::Type::Bool)
        value = read.boolValue != Variant::kFalse;
    else if (read.type == Variant::Type::Int)
        value = read.intValue != 0;
    else
        return ReadFailedOutcome(member, automation::kTypeMismatch);
    return {};
}

}  // namespace

ComWordProcessor::ComWordProcessor()
    : ComOfficeApplication(
          {automation::kWordApplicationClassId, automation::kWordApplicationIid, automation::kWordEventsIid})
{
}

AttachFailure ComWordProcessor::Attach()
{
    return Connect();
}

bool ComWordProcessor::IsAttached() const
{
    return IsConnected();
}

CallOutcome ComWordProcessor::CutSelection()
{
    const ObjectRead selection = ReadObject(*Application(), u"Selection", "Application.Selection");
    if (!selection.object)
        return selection.outcome;
    return WriteOutcome(selection.object->CallMethod(u"Cut", {}), "Selection.Cut");
}

CallOutcome ComWordProcessor::MakeTypingReplaceSelection()
{
    bool on = false;
    {
        // The inner block releases this options object before the write below fetches its own;
        // only the flag outlives it.
        const ObjectRead options = ReadObject(*Application(), u"Options", "Application.Options");
        if (!options.object)
            return options.outcome;
        if (CallOutcome read = ReadBool(*options.object, u"ReplaceSelection", "Options.ReplaceSelection", on);
            !read.Succeeded())
            return read;
    }
    // With the option already on, nothing is written to the user's settings.
    if (on)
        return {};
    const ObjectRead options = ReadObject(*Application(), u"Options", "Application.Options");
    if (!options.object)
        return options.outcome;
    const HResult written = options.object->PutProperty(u"ReplaceSelection", Variant::FromBool(true));
    // Only a write the user gave up stops the caller. Any other failure still returns success, so
    // success does not prove that the option is now on.
    if (IsGivenUp(written))
        return GivenUpOutcome("Options.ReplaceSelection", written);
    return {};
}

CallOutcome ComWordProcessor::TypeText(const std::string& text)
{
    const ObjectRead selection = ReadObject(*Application(), u"Selection", "Application.Selection");
    if (!selection.object)
        return selection.outcome;
    return WriteOutcome(
        selection.object->CallMethod(u"TypeText", {Variant::FromString(automation::ToAutomationString(text))}),
        "Selection.TypeText");
}

bool ComWordProcessor::UndoLastAction()
{
    // A failed read, a value of another type and a null object all end as false.
    Variant document;
    if (automation::Failed(Application()->GetProperty(u"ActiveDocument", document)) ||
        document.type != Variant::Type::Object || !document.objectValue)
        return false;
    Variant undone;
    if (automation::Failed(document.objectValue->CallMethod(u"Undo", {}, &undone)))
        return false;
    // A successful call is not enough, since Undo reports in its result whether it undid
    // something; a result that is not a boolean counts as nothing undone.
    return undone.type == Variant::Type::Bool && undone.boolValue != Variant::kFalse;
}

void ComWordProcessor::AskToQuitAndRelease()
{
    Disconnect();
}

void ComWordProcessor::RequestQuit(automation::AutomationObject& application)
{
    // The three placeholders leave each choice to the application's defaults. The result is
    // dropped, so the release in Disconnect follows whatever the answer.
    application.CallMethod(u"Quit", {Variant::Omitted(), Variant::Omitted(), Variant::Omitted()});
}

}  // namespace velmora
