/*
 * Turns the outcome of an office call into a return, or into a message box, an exception or both.
 * The box comes before the throw, so the user is told before the caller's closing steps run. Box
 * and exception share one text for failed reads, and the exceptions carry the office's error code.
 */
#include "CallReports.h"

#include "DeliveryRefusal.h"
#include "platform/runtime/OleErrors.h"
#include "texts/OfficeTexts.h"

#include <string>
#include <string_view>

namespace velmora {

namespace {

std::string FailedCallText(std::string_view member, std::string_view failure)
{
    return "Вызов " + std::string(member) + " не удался: " + std::string(failure);
}

std::string MissingObjectText(std::string_view member, std::string_view failure)
{
    return "Вызов " + std::string(member) + " не дал объекта: " + std::string(failure);
}

}  // namespace

void RaiseUnlessDone(UserDialogs& dialogs, const CallOutcome& outcome)
{
    using Kind = CallOutcome::Kind;
    switch (outcome.kind) {
    case Kind::Done:
        return;
    case Kind::ReadFailed:
    case Kind::GivenUp: {
        const std::string text = FailedCallText(outcome.member, outcome.failure);
        dialogs.ShowMessage(text, kFailedCallCaption, MessageIcon::Error);
        throw EOleException(text, outcome.code);
    }
    case Kind::NoObject: {
        const std::string text = MissingObjectText(outcome.member, outcome.failure);
        dialogs.ShowMessage(text, kMissingObjectCaption, MessageIcon::Error);
        throw EOleException(text, outcome.code);
    }
    // Shows no box here: the text travels in the exception to whoever catches it.
    case Kind::WriteFailed:
        throw EDeliveryFailed(FailedCallText(outcome.member, outcome.failure), outcome.code);
    case Kind::Refused:
        // Two texts are in play: the box names the failed call, while the exception holds the
        // advice for the refusal.
        if (outcome.givenUpFirst)
            dialogs.ShowMessage(FailedCallText(outcome.member, outcome.failure), kFailedCallCaption,
                                MessageIcon::Error);
        throw EDeliveryRefused(RefusalMessage(outcome.refusal), outcome.code);
    }
}

}  // namespace velmora
