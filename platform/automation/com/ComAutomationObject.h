#pragma once

#include "ComPtr.h"
#include "platform/automation/AutomationObject.h"

#include <oaidl.h>
#include <ocidl.h>

#include <map>
#include <optional>

namespace velmora::automation {

// An automation object of another program, called through its IDispatch.
class ComAutomationObject : public AutomationObject {
public:
    // applicationIid: the interface the object is known to implement because
    // of where it was found (the _Application of the class registered in the
    // running-object table). Asking for it gives this object again without
    // asking the other program, whose custom interface may have no proxy.
    explicit ComAutomationObject(ComPtr<IDispatch> dispatch, std::optional<GUID> applicationIid = std::nullopt);
    ~ComAutomationObject() override;

    HResult QueryInterface(const Guid& iid, std::shared_ptr<AutomationObject>& out) override;
    HResult GetIdOfName(std::u16string_view name, DispId& id) override;
    HResult Invoke(DispId id, InvokeKind kind, LocaleId locale, const std::vector<Variant>& args,
                   const std::vector<DispId>& namedArgs, Variant* result) override;
    HResult Subscribe(const Guid& eventIid, uint32_t& cookie) override;
    HResult Unsubscribe(uint32_t cookie) override;

    IDispatch* Dispatch() const { return m_dispatch.Get(); }

private:
    ComPtr<IDispatch> m_dispatch;
    std::optional<GUID> m_applicationIid;
    std::map<uint32_t, ComPtr<IConnectionPoint>> m_subscriptions;
};

}  // namespace velmora::automation
