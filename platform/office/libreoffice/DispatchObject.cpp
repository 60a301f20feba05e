/*
 * Answers late-bound calls from a table of members set at construction. A caller turns a name into
 * an id with GetIdOfName and passes the id to Invoke, which looks it up, checks the shape of the
 * call and only then hands it to the subclass's InvokeMember. Event subscriptions are kept apart
 * from this path, as a set of cookies.
 */
#include "DispatchObject.h"

#include "UnoErrors.h"
#include "platform/automation/OutgoingCalls.h"

#include <algorithm>
#include <cctype>

namespace velmora::libreoffice {

using namespace automation;

namespace {

const Guid kUnknownIid = "{00000000-0000-0000-C000-000000000046}";
const Guid kDispatchIid = "{00020400-0000-0000-C000-000000000046}";
constexpr HResult kNoConnection = static_cast<HResult>(0x80040200);  // CONNECT_E_NOCONNECTION

char16_t FoldAsciiCase(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

bool SameName(std::u16string_view a, std::u16string_view b)
{
    return std::ranges::equal(a, b, [](char16_t x, char16_t y) { return FoldAsciiCase(x) == FoldAsciiCase(y); });
}

// The cast matters: std::tolower is undefined for a negative char other than EOF.
int FoldHexCase(char c)
{
    return std::tolower(static_cast<unsigned char>(c));
}

bool SameGuid(const Guid& a, const Guid& b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return FoldHexCase(x) == FoldHexCase(y); });
}

bool KindAllows(MemberKind member, InvokeKind call)
{
    switch (member) {
    case MemberKind::Property:
        return call == InvokeKind::PropertyGet || call == InvokeKind::PropertyPut;
    case MemberKind::ReadOnlyProperty:
        return call == InvokeKind::PropertyGet;
    case MemberKind::WriteOnlyProperty:
        return call == InvokeKind::PropertyPut;
    case MemberKind::Method:
        return call == InvokeKind::Method;
    }
    return false;
}

}  // namespace

DispatchObject::DispatchObject(std::vector<DispatchMember> members, Guid interfaceIid, Guid eventsIid,
                               std::shared_ptr<UnoBridge> link)
    : m_members(std::move(members)),
      m_link(std::move(link)),
      m_interfaceIid(std::move(interfaceIid)),
      m_eventsIid(std::move(eventsIid))
{
}

HResult DispatchObject::QueryInterface(const Guid& iid, std::shared_ptr<AutomationObject>& out)
{
    out.reset();
    // GUIDs are compared as text, so an empty m_interfaceIid would equal an empty iid; the
    // emptiness check keeps an object without an interface of its own from matching that.
    if (SameGuid(iid, kUnknownIid) || SameGuid(iid, kDispatchIid) ||
        (!m_interfaceIid.empty() && SameGuid(iid, m_interfaceIid))) {
        // Needs the object to be owned by a shared_ptr already; otherwise shared_from_this throws.
        out = shared_from_this();
        return kOk;
    }
    return kNoInterface;
}

HResult DispatchObject::GetIdOfName(std::u16string_view name, DispId& id)
{
    for (const DispatchMember& member : m_members) {
        if (SameName(member.name, name)) {
            id = member.id;
            return kOk;
        }
    }
    id = kDispIdUnknown;
    return kUnknownName;
}

HResult DispatchObject::Invoke(DispId id, InvokeKind kind, LocaleId /*locale*/, const std::vector<Variant>& args,
                               const std::vector<DispId>& namedArgs, Variant* result)
{
    const DispatchMember* member = FindMember(id);
    if (member == nullptr)
        return kMemberNotFound;
    if (HResult code = CheckCall(*member, kind, args, namedArgs); Failed(code))
        return code;
    // Cleared only once the checks have passed: a refused call leaves the caller's result
    // untouched, and a member that sets none yields Empty.
    if (result != nullptr)
        *result = Variant::Empty();
    // The office may take its time (a save question of its own): the call
    // runs so that our windows keep painting meanwhile.
    HResult code = kOk;
    try {
        if (AnswersWithoutOffice(id))
            return InvokeMember(id, kind, args, result);
        // Declared outside the lambda so that the limit spans the whole outgoing call, and inside
        // the try so that the watchdog is disarmed and joined before the exception is turned into
        // a code.
        std::unique_ptr<CallDeadline> deadline;
        if (m_link && !WaitsOnUser(id))
            deadline = m_link->Deadline();
        RunOutgoingCall([&] { code = InvokeMember(id, kind, args, result); });
    } catch (...) {
        return ResultOfCurrentException();
    }
    return code;
}

HResult DispatchObject::Subscribe(const Guid& eventIid, uint32_t& cookie)
{
    if (m_eventsIid.empty() || !SameGuid(eventIid, m_eventsIid))
        return kNoInterface;
    // Cookies count up from 1 and are not handed out again after Unsubscribe: subscribe,
    // unsubscribe, subscribe gives 1, then 2.
    cookie = m_nextCookie++;
    m_subscriptions.insert(cookie);
    return kOk;
}

HResult DispatchObject::Unsubscribe(uint32_t cookie)
{
    // A cookie that was never given, or was already removed, erases nothing and gets
    // kNoConnection.
    return m_subscriptions.erase(cookie) == 1 ? kOk : kNoConnection;
}

const DispatchMember* DispatchObject::FindMember(DispId id) const
{
    // The pointer returned points into m_members and stays valid only while that vector is
    // unchanged.
    auto found = std::ranges::find(m_members, id, &DispatchMember::id);
    return found == m_members.end() ? nullptr : &*found;
}

HResult DispatchObject::CheckCall(const DispatchMember& member, InvokeKind kind, const std::vector<Variant>& args,
                                  const std::vector<DispId>& namedArgs) const
{
    // A wrong kind of call gets the same code as an unknown id: reading a write-only property such
    // as FormulaR1C1 gives kMemberNotFound.
    if (!KindAllows(member.kind, kind))
        return kMemberNotFound;
    // A put carries exactly one value, named kDispIdPropertyPut. Members rely on this: CalcCell
    // calls args.front() without looking at the size.
    if (kind == InvokeKind::PropertyPut) {
        if (args.size() != 1)
            return kBadParamCount;
        if (namedArgs.size() != 1 || namedArgs.front() != kDispIdPropertyPut)
            return kParamNotFound;
        return kOk;
    }
    if (!namedArgs.empty())
        return kParamNotFound;
    // Only a get is held to zero arguments; a method's argument count passes unchecked, so
    // InvokeMember has to check it.
    if (kind == InvokeKind::PropertyGet && !args.empty())
        return kBadParamCount;
    return kOk;
}

}  // namespace velmora::libreoffice
