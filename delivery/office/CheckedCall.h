#pragma once

#include "platform/automation/AutomationObject.h"
#include "platform/automation/ServerException.h"
#include "platform/user_io/UserDialogs.h"

#include <memory>
#include <string>
#include <string_view>

namespace velmora {

// A checked call's result: on failure a box captioned "HRCHECK: " names the
// call and the code, with what the other program said about it when it said
// anything, then EOleException with the same text is raised.
void CheckResult(UserDialogs& dialogs, automation::HResult code, std::string_view call);
// The box of a failed checked call alone, nothing raised.
void ReportFailedCall(UserDialogs& dialogs, automation::HResult code, std::string_view call);

// An unchecked call's result: a refusal goes unreported, but a call the user
// gave up while the office kept it waiting (cancelled, or turned away as
// busy until the user stopped waiting) is reported and raises as a failed
// checked call does: the delivery must not go on as if it had taken place.
void DropUnlessGivenUp(UserDialogs& dialogs, automation::HResult code, std::string_view call);

// A write's result once the refusals and the given-up calls are dealt with:
// any other failure raises EDeliveryFailed with the text of the failed-call
// report (no box: it is shown where a refusal is shown).
void RaiseIfWriteFailed(automation::HResult code, std::string_view call);

// A checked call's object: when the call gave none, a box captioned
// "_ASSERTE: " says so, then EOleException with E_FAIL is raised.
std::shared_ptr<automation::AutomationObject> CheckObject(UserDialogs& dialogs, const automation::Variant& value,
                                                          std::string_view call);

// A checked call's boolean (an automation boolean, or an integer); any other
// value fails as a type mismatch.
bool CheckBool(UserDialogs& dialogs, const automation::Variant& value, std::string_view call);

// "Вызов Application.Selection не удался: 0x80020009 (-2147352567),
// Исключение. Microsoft Word: <its description>".
std::string FailedCallText(std::string_view call, automation::HResult code,
                           const automation::ServerException& said = {});
std::string MissingObjectText(std::string_view call);

}  // namespace velmora
