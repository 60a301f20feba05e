#pragma once

#include "platform/automation/AutomationObject.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace velmora::testing {

// One call an application object or an object obtained from it received.
struct OfficeCall {
    std::string member;  // "Application.Selection", "Selection.TypeText", "Range.FormulaR1C1", ...
    automation::InvokeKind kind;
    automation::LocaleId locale;
    std::vector<automation::Variant> args;
    std::vector<automation::DispId> namedArgs;
    bool wantsResult;
    // Objects obtained from the application and still held by the caller
    // when the call came: the link releases each right after its operation.
    int objectsHeld;
};

// What a fake Office application shares with the objects it hands out: the
// record of every call and the knobs of its behaviour.
class FakeOffice {
public:
    virtual ~FakeOffice() = default;

    // Every call, in order, and a journal of member names (with
    // "Subscribe"/"Unsubscribe"), to which tests may add their own events.
    std::vector<OfficeCall> calls;
    std::vector<std::string> journal;

    // A member (as in OfficeCall::member) answering with this failure code.
    std::map<std::string, automation::HResult> failures;
    // Limits a failure to the n-th call of its member (counted from 1).
    std::map<std::string, int> failOnlyCall;
    // Members whose call the user gave up while the office kept it waiting
    // (as the program's message filter notes it).
    std::set<std::string> givenUp;
    // Object-valued properties that answer success but give no object.
    std::set<std::string> missingObjects;

    // Registration in the running-object table: attaching gives this code
    // when it is a failure; noObject makes the table find nothing.
    automation::HResult attachResult = automation::kOk;
    automation::HResult queryInterfaceResult = automation::kOk;
    automation::HResult subscribeResult = automation::kOk;

    int subscriptions = 0;
    std::vector<std::string> MembersCalled() const;
    int ObjectsHeld() const;

    // Used by the fake objects.
    automation::HResult Record(OfficeCall call);
    void HandOut(const std::shared_ptr<automation::AutomationObject>& object);

private:
    std::vector<std::weak_ptr<automation::AutomationObject>> m_handedOut;
};

}  // namespace velmora::testing
