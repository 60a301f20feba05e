/*
 * Turns the result codes and values of automation calls into report boxes and exceptions.
 * CheckResult is the strict path, where every failure is shown and raised. DropUnlessGivenUp and
 * RaiseIfWriteFailed split that work for calls whose failures are treated differently, and
 * CheckObject and CheckBool test the value a call gave.
 */
#include "CheckedCall.h"

#include "DeliveryRefusal.h"
#include "OfficeMessages.h"
#include "platform/automation/ResultCodeText.h"
#include "platform/automation/ServerException.h"
#include "platform/runtime/OleErrors.h"

namespace velmora {

using automation::HResult;
using automation::Variant;

// With source "Microsoft Word" and description "X" the text ends in ". Microsoft Word: X"; with
// the source alone it ends in ". Microsoft Word", without the colon.
std::string FailedCallText(std::string_view call, HResult code, const automation::ServerException& said)
{
    std::string text = "Вызов " + std::string(call) + " не удался: " + automation::ResultCodeNumbers(code);
    if (std::string description = automation::ResultCodeDescription(code); !description.empty())
        text += ", " + description;
    if (!said.Empty()) {
        text += ". ";
        if (!said.source.empty())
            text += said.source + (said.description.empty() ? "" : ": ");
        text += said.description;
    }
    return text;
}

std::string MissingObjectText(std::string_view call)
{
    return "Вызов " + std::string(call) + " не дал объекта: " + automation::ResultCodeNumbers(automation::kFail);
}

void ReportFailedCall(UserDialogs& dialogs, HResult code, std::string_view call)
{
    dialogs.ShowMessage(FailedCallText(call, code, automation::LastServerException()), kFailedCallCaption,
                        MessageIcon::Error);
}

void CheckResult(UserDialogs& dialogs, HResult code, std::string_view call)
{
    if (automation::Succeeded(code))
        return;
    // Built once, before the box is shown, so that the box and the exception carry the same text.
    const std::string text = FailedCallText(call, code, automation::LastServerException());
    dialogs.ShowMessage(text, kFailedCallCaption, MessageIcon::Error);
    throw EOleException(text, code);
}

void DropUnlessGivenUp(UserDialogs& dialogs, HResult code, std::string_view call)
{
    // Every other code returns silently, failures included. A caller that cares about those must
    // check the code again, as the writes do with RaiseIfWriteFailed.
    if (code == automation::kCallCancelled || code == automation::kCallRejected)
        CheckResult(dialogs, code, call);
}

void RaiseIfWriteFailed(HResult code, std::string_view call)
{
    if (automation::Failed(code))
        throw EDeliveryFailed(FailedCallText(call, code, automation::LastServerException()), code);
}

std::shared_ptr<automation::AutomationObject> CheckObject(UserDialogs& dialogs, const Variant& value,
                                                          std::string_view call)
{
    // Both tests are needed: a value may be of type Object and still hold a null pointer.
    if (value.type == Variant::Type::Object && value.objectValue)
        return value.objectValue;
    const std::string text = MissingObjectText(call);
    dialogs.ShowMessage(text, kMissingObjectCaption, MessageIcon::Error);
    throw EOleException(text, automation::kFail);
}

bool CheckBool(UserDialogs& dialogs, const Variant& value, std::string_view call)
{
    if (value.type == Variant::Type::Bool)
        return value.boolValue != Variant::kFalse;
    // An integer counts as true for any value but 0, so 1 and -1 both give true.
    if (value.type == Variant::Type::Int)
        return value.intValue != 0;
    // A type mismatch is a failure code, so CheckResult raises here and the return below only
    // completes the function.
    CheckResult(dialogs, automation::kTypeMismatch, call);
    return false;
}

}  // namespace velmora
