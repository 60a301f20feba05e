/*
 * Runs calls into the office and turns whatever they throw into text, then packs that text or a
 * refusal into a CallOutcome. An empty optional means success throughout.
 */
#include "OfficeCall.h"

#include "UnoStrings.h"
#include "platform/automation/OutgoingCalls.h"

#include <com/sun/star/uno/Exception.hpp>
#include <cppuhelper/exc_hlp.hxx>

#include <exception>
#include <memory>

namespace velmora::libreoffice {

std::string DescribeCurrentException()
{
    try {
        // Rethrows the exception in flight to sort it by type; with none in flight, this would end
        // the process.
        throw;
    } catch (const css::uno::Exception& exception) {
        // Gives the name of the type actually thrown, where the catch clause knows only the base
        // class.
        const std::string type = ToUtf8(cppu::getCaughtException().getValueTypeName());
        const std::string message = ToUtf8(exception.Message);
        return message.empty() ? type : type + ": " + message;
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "неизвестная ошибка";
    }
}

std::optional<std::string> RunAsOutgoingCall(const std::function<void()>& what)
{
    std::optional<std::string> failure;
    try {
        automation::RunOutgoingCall([&] {
            try {
                what();
            } catch (...) {
                // Caught inside the lambda, so nothing thrown by what passes through
                // RunOutgoingCall; the outer catch handles what RunOutgoingCall itself throws.
                failure = DescribeCurrentException();
            }
        });
    } catch (...) {
        failure = DescribeCurrentException();
    }
    return failure;
}

std::optional<std::string> RunOfficeCall(UnoBridge& link, const std::function<void()>& what, CallWait wait)
{
    // Declared outside the if so that the limit lasts until the call returns; with OnTheUser it
    // stays null.
    std::unique_ptr<CallDeadline> deadline;
    if (wait == CallWait::Limited)
        deadline = link.Deadline();
    return RunAsOutgoingCall(what);
}

CallOutcome OutcomeOf(const std::optional<std::string>& failure, CallOutcome::Kind kindOnFailure, const char* member)
{
    CallOutcome outcome;
    // Without a failure the outcome keeps its defaults, and kindOnFailure and member go unused.
    if (!failure)
        return outcome;
    outcome.kind = kindOnFailure;
    outcome.member = member;
    outcome.failure = *failure;
    return outcome;
}

CallOutcome RefusedOutcome(Refusal refusal)
{
    CallOutcome outcome;
    outcome.kind = CallOutcome::Kind::Refused;
    outcome.refusal = refusal;
    return outcome;
}

CallOutcome NoObjectOutcome(const char* member)
{
    CallOutcome outcome;
    outcome.kind = CallOutcome::Kind::NoObject;
    outcome.member = member;
    return outcome;
}

}  // namespace velmora::libreoffice
