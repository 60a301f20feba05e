/*
 * Turns the result code of a finished automation call into the outcome, refusal or attach failure
 * that the callers pass on. The outcome builders share Failure, and those given a code add what
 * the server said about its last exception. That text is fetched while the outcome is being built,
 * so no other automation call may come between the failed call and its builder.
 */
#include "ComCallOutcomes.h"

#include "platform/automation/ResultCodeText.h"

namespace velmora {

using automation::HResult;

namespace {

CallOutcome Failure(CallOutcome::Kind kind, std::string_view member, HResult code, std::string failure)
{
    CallOutcome outcome;
    outcome.kind = kind;
    outcome.member = std::string(member);
    outcome.failure = std::move(failure);
    outcome.code = code;
    return outcome;
}

std::string LastCallFailureText(HResult code)
{
    return CallFailureText(code, automation::LastServerException());
}

}  // namespace

std::string CallFailureText(HResult code, const automation::ServerException& said)
{
    std::string text = automation::ResultCodeNumbers(code);
    if (std::string description = automation::ResultCodeDescription(code); !description.empty())
        text += ", " + description;
    if (!said.Empty()) {
        text += ". ";
        // The colon is added only when a description follows the source; a source alone ends the
        // text.
        if (!said.source.empty())
            text += said.source + (said.description.empty() ? "" : ": ");
        text += said.description;
    }
    return text;
}

CallOutcome ReadFailedOutcome(std::string_view member, HResult code)
{
    return Failure(CallOutcome::Kind::ReadFailed, member, code, LastCallFailureText(code));
}

CallOutcome NoObjectOutcome(std::string_view member)
{
    // The property read itself succeeded here, so there is no failure code to pass on. kFail
    // stands in for it, and the server's last exception is left out because it would belong to
    // some other call.
    return Failure(CallOutcome::Kind::NoObject, member, automation::kFail,
                   automation::ResultCodeNumbers(automation::kFail));
}

CallOutcome GivenUpOutcome(std::string_view member, HResult code)
{
    return Failure(CallOutcome::Kind::GivenUp, member, code, LastCallFailureText(code));
}

CallOutcome WriteFailedOutcome(std::string_view member, HResult code)
{
    return Failure(CallOutcome::Kind::WriteFailed, member, code, LastCallFailureText(code));
}

CallOutcome RefusedOutcome(std::string_view member, HResult code, Refusal refusal, bool givenUpFirst)
{
    CallOutcome outcome = Failure(CallOutcome::Kind::Refused, member, code, LastCallFailureText(code));
    outcome.refusal = refusal;
    outcome.givenUpFirst = givenUpFirst;
    return outcome;
}

// kCallRejected is accepted both here and by IsGivenUp, so the order in which a caller asks
// decides the report: ComSpreadsheet asks here first and reports a refusal, ComWordProcessor asks
// IsGivenUp first and reports a given-up call.
std::optional<Refusal> RefusalOf(HResult code)
{
    switch (code) {
    case automation::kCallRejected:
        return Refusal::CellBeingEdited;
    case automation::kAccessDenied:
        return Refusal::ProtectedCell;
    case automation::kReadOnly:
        return Refusal::ReadOnlyDocument;
    default:
        return std::nullopt;
    }
}

bool IsGivenUp(HResult code)
{
    return code == automation::kCallCancelled || code == automation::kCallRejected;
}

AttachFailure AttachFailureOf(HResult code)
{
    switch (code) {
    case automation::kOk:
        return AttachFailure::None;
    case automation::kTimedOut:
        return AttachFailure::OfficeDoesNotAnswer;
    case automation::kNoObject:
        return AttachFailure::NoDocumentOfKind;
    case automation::kCannotMake:
        return AttachFailure::NoPipeFolder;
    // Codes without a case of their own end here too, such as kNoInterface from ConnectCode.
    default:
        return AttachFailure::NotRunning;
    }
}

}  // namespace velmora
