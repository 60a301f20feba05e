#pragma once

#include "UnoBridge.h"
#include "delivery/CallOutcome.h"

#include <functional>
#include <optional>
#include <string>

namespace velmora::libreoffice {

// How to run a call into the office.
enum class CallWait {
    Limited,    // under the bridge's call limit
    OnTheUser,  // as long as the user takes (the office may ask a question)
};

// Runs the office calls of what as an outgoing call (our windows keep
// painting meanwhile), under the bridge's call limit unless it waits on the
// user. What the office raised, as "type: message", when it failed; none when
// it went through.
std::optional<std::string> RunOfficeCall(UnoBridge& link, const std::function<void()>& what,
                                         CallWait wait = CallWait::Limited);

// Runs the office calls of what as an outgoing call, without a limit of its
// own; what the office raised, as for RunOfficeCall.
std::optional<std::string> RunAsOutgoingCall(const std::function<void()>& what);

// The outcome of a call that failed (failure set) or went through: on a
// failure, the kind given, naming the member as the report shows it
// ("Selection.TypeText") and what the office said.
CallOutcome OutcomeOf(const std::optional<std::string>& failure, CallOutcome::Kind kindOnFailure, const char* member);

// A write refused as the office refuses the user's typing.
CallOutcome RefusedOutcome(Refusal refusal);
// A read that gave no object (nothing attached).
CallOutcome NoObjectOutcome(const char* member);

// The exception being handled as "type: message" (the UNO type's name for an
// exception of the office); call it only inside a catch block.
std::string DescribeCurrentException();

}  // namespace velmora::libreoffice
