#include "FakeAutomationObject.h"

#include "platform/automation/AutomationString.h"

#include <algorithm>

namespace velmora::testing {

using namespace velmora::automation;

std::string NarrowName(std::u16string_view name)
{
    return FromAutomationString(name);
}

FakeAutomationObject::FakeAutomationObject(FakeOffice& office, std::string typeName, Guid iid,
                                           std::vector<Member> members)
    : m_office(office), m_typeName(std::move(typeName)), m_iid(std::move(iid)), m_members(std::move(members))
{
}

HResult FakeAutomationObject::QueryInterface(const Guid& iid, std::shared_ptr<AutomationObject>& out)
{
    if (Failed(m_office.queryInterfaceResult))
        return m_office.queryInterfaceResult;
    if (iid != m_iid)
        return kNoInterface;
    out = shared_from_this();
    return kOk;
}

HResult FakeAutomationObject::GetIdOfName(std::u16string_view name, DispId& id)
{
    auto member = std::find_if(m_members.begin(), m_members.end(),
                               [name](const Member& m) { return m.name == name; });
    if (member == m_members.end())
        return kUnknownName;
    id = member->id;
    return kOk;
}

HResult FakeAutomationObject::Invoke(DispId id, InvokeKind kind, LocaleId locale, const std::vector<Variant>& args,
                                     const std::vector<DispId>& namedArgs, Variant* result)
{
    auto member = std::find_if(m_members.begin(), m_members.end(), [id](const Member& m) { return m.id == id; });
    if (member == m_members.end())
        return kMemberNotFound;
    OfficeCall call{m_typeName + "." + NarrowName(member->name), kind, locale, args, namedArgs, result != nullptr, 0};
    const HResult code = m_office.Record(call);
    if (Failed(code))
        return code;
    return member->handler(m_office.calls.back(), result);
}

HResult FakeAutomationObject::Subscribe(const Guid& eventIid, uint32_t& cookie)
{
    m_office.journal.push_back("Subscribe");
    if (Failed(m_office.subscribeResult))
        return m_office.subscribeResult;
    if (eventIid != eventsIid)
        return kNoInterface;
    cookie = static_cast<uint32_t>(++m_office.subscriptions);
    return kOk;
}

HResult FakeAutomationObject::Unsubscribe(uint32_t cookie)
{
    m_office.journal.push_back("Unsubscribe");
    if (cookie == 0 || static_cast<int>(cookie) != m_office.subscriptions)
        return kUnexpected;
    --m_office.subscriptions;
    return kOk;
}

}  // namespace velmora::testing
