#pragma once

#include "UnoBridge.h"
#include "platform/automation/AutomationObject.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

namespace velmora::libreoffice {

// How a member of a dispatch object may be invoked.
enum class MemberKind { Property, ReadOnlyProperty, WriteOnlyProperty, Method };

struct DispatchMember {
    std::u16string_view name;
    automation::DispId id;
    MemberKind kind;
};

// The late-bound side of an office object, in the manner of IDispatch: names
// are found without regard to ASCII case, the kind of call and the put's
// named argument are checked before the member runs, the member runs as an
// outgoing call (RunOutgoingCall) unless it answers without the office, and
// an exception from the office becomes the result code of the call. An object reached over a UNO bridge runs each
// member under the bridge's call limit, unless the member waits on the user.
class DispatchObject : public automation::AutomationObject, public std::enable_shared_from_this<DispatchObject> {
public:
    automation::HResult QueryInterface(const automation::Guid& iid,
                                       std::shared_ptr<automation::AutomationObject>& out) override;
    automation::HResult GetIdOfName(std::u16string_view name, automation::DispId& id) override;
    automation::HResult Invoke(automation::DispId id, automation::InvokeKind kind, automation::LocaleId locale,
                               const std::vector<automation::Variant>& args,
                               const std::vector<automation::DispId>& namedArgs,
                               automation::Variant* result) override;
    automation::HResult Subscribe(const automation::Guid& eventIid, uint32_t& cookie) override;
    automation::HResult Unsubscribe(uint32_t cookie) override;

protected:
    // interfaceIid and eventsIid are empty for objects that only answer
    // IDispatch and have no events.
    DispatchObject(std::vector<DispatchMember> members, automation::Guid interfaceIid = {},
                   automation::Guid eventsIid = {}, std::shared_ptr<UnoBridge> link = nullptr);

    // Whether the member may wait on the user in the office, and so runs
    // without the call limit (it then limits its other calls itself).
    virtual bool WaitsOnUser(automation::DispId /*id*/) const { return false; }

    // Whether the member answers from what the object knows, without a call
    // into the office: it then runs at once, not as an outgoing call.
    virtual bool AnswersWithoutOffice(automation::DispId /*id*/) const { return false; }

    const std::shared_ptr<UnoBridge>& Link() const { return m_link; }

    // Runs a member whose id and kind of call were checked. For a put, args
    // holds the one value. May throw the office's exceptions.
    virtual automation::HResult InvokeMember(automation::DispId id, automation::InvokeKind kind,
                                             const std::vector<automation::Variant>& args,
                                             automation::Variant* result) = 0;

private:
    const DispatchMember* FindMember(automation::DispId id) const;
    automation::HResult CheckCall(const DispatchMember& member, automation::InvokeKind kind,
                                  const std::vector<automation::Variant>& args,
                                  const std::vector<automation::DispId>& namedArgs) const;

    std::vector<DispatchMember> m_members;
    std::shared_ptr<UnoBridge> m_link;
    automation::Guid m_interfaceIid;
    automation::Guid m_eventsIid;
    std::set<uint32_t> m_subscriptions;
    uint32_t m_nextCookie = 1;
};

}  // namespace velmora::libreoffice
