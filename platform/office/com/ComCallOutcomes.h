#pragma once

#include "delivery/CallOutcome.h"
#include "platform/automation/ResultCode.h"
#include "platform/automation/ServerException.h"

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// How a call failed, as the failed-call report shows it after "не удался: ":
// "0x800A03EC (-2146827284), Исключение. Microsoft Excel: <its description>"
// (the code's numbers, its description, and what the server said, when it
// said anything).
std::string CallFailureText(automation::HResult code, const automation::ServerException& said);

// The outcomes of a failed call, read right after it (the server's own
// description is the thread's last).
CallOutcome ReadFailedOutcome(std::string_view member, automation::HResult code);
CallOutcome NoObjectOutcome(std::string_view member);
CallOutcome GivenUpOutcome(std::string_view member, automation::HResult code);
CallOutcome WriteFailedOutcome(std::string_view member, automation::HResult code);
CallOutcome RefusedOutcome(std::string_view member, automation::HResult code, Refusal refusal, bool givenUpFirst);

// The code of a write the office refused as it refuses the user's typing
// there: busy with an edit of its own (a cell being edited), a locked cell
// of a protected sheet, a read-only document.
std::optional<Refusal> RefusalOf(automation::HResult code);

// A call the user gave up while the office kept it waiting: cancelled, or
// turned away as busy until the user stopped waiting.
bool IsGivenUp(automation::HResult code);

// Why an attach failed, from its code.
AttachFailure AttachFailureOf(automation::HResult code);

}  // namespace velmora
