#pragma once

#include "FakeOffice.h"

#include <functional>
#include <string>
#include <vector>

namespace velmora::testing {

// An object of a fake application: a few named members, each call recorded
// in the FakeOffice and answered by its failure knob or its handler.
class FakeAutomationObject : public automation::AutomationObject,
                             public std::enable_shared_from_this<FakeAutomationObject> {
public:
    using Handler = std::function<automation::HResult(const OfficeCall&, automation::Variant* result)>;
    struct Member {
        std::u16string name;
        automation::DispId id;
        Handler handler;
    };

    // typeName prefixes the member names in the record ("Application",
    // "Selection", ...); iid is the interface QueryInterface answers to.
    FakeAutomationObject(FakeOffice& office, std::string typeName, automation::Guid iid, std::vector<Member> members);

    automation::HResult QueryInterface(const automation::Guid& iid,
                                       std::shared_ptr<automation::AutomationObject>& out) override;
    automation::HResult GetIdOfName(std::u16string_view name, automation::DispId& id) override;
    automation::HResult Invoke(automation::DispId id, automation::InvokeKind kind, automation::LocaleId locale,
                               const std::vector<automation::Variant>& args,
                               const std::vector<automation::DispId>& namedArgs,
                               automation::Variant* result) override;
    automation::HResult Subscribe(const automation::Guid& eventIid, uint32_t& cookie) override;
    automation::HResult Unsubscribe(uint32_t cookie) override;

    // The events interface Subscribe accepts.
    automation::Guid eventsIid;

private:
    FakeOffice& m_office;
    std::string m_typeName;
    automation::Guid m_iid;
    std::vector<Member> m_members;
};

std::string NarrowName(std::u16string_view name);

}  // namespace velmora::testing
