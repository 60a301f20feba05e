#include "FakeOffice.h"

#include "platform/automation/OutgoingCalls.h"

#include <algorithm>

namespace velmora::testing {

std::vector<std::string> FakeOffice::MembersCalled() const
{
    std::vector<std::string> members;
    for (const OfficeCall& call : calls)
        members.push_back(call.member);
    return members;
}

int FakeOffice::ObjectsHeld() const
{
    return static_cast<int>(
        std::count_if(m_handedOut.begin(), m_handedOut.end(), [](const auto& object) { return !object.expired(); }));
}

automation::HResult FakeOffice::Record(OfficeCall call)
{
    call.objectsHeld = ObjectsHeld();
    automation::NoteLastCallGivenUp(givenUp.count(call.member) > 0);
    journal.push_back(call.member);
    calls.push_back(call);
    const int occurrence = static_cast<int>(std::count_if(
        calls.begin(), calls.end(), [&call](const OfficeCall& earlier) { return earlier.member == call.member; }));
    auto failure = failures.find(call.member);
    if (failure == failures.end())
        return automation::kOk;
    auto only = failOnlyCall.find(call.member);
    return (only == failOnlyCall.end() || only->second == occurrence) ? failure->second : automation::kOk;
}

void FakeOffice::HandOut(const std::shared_ptr<automation::AutomationObject>& object)
{
    m_handedOut.push_back(object);
}

}  // namespace velmora::testing
