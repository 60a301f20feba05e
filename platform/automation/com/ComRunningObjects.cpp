#include "ComRunningObjects.h"

#include "ComAutomationObject.h"
#include "ComCall.h"
#include "ComGuid.h"

#include <oleauto.h>

namespace velmora::automation {

HResult GetActiveComObject(const Guid& classId, const Guid& applicationIid, std::shared_ptr<AutomationObject>& out)
{
    out.reset();
    const std::optional<GUID> classGuid = ParseGuid(classId);
    const std::optional<GUID> interfaceGuid = ParseGuid(applicationIid);
    if (!classGuid || !interfaceGuid)
        return E_INVALIDARG;
    // A call into another process too: the running-object table hands over
    // a reference to the server's object, which COM confirms with the server
    // while this thread waits in the message filter.
    ComPtr<IUnknown> running;
    HRESULT code = CallServer([&] { return GetActiveObject(*classGuid, nullptr, running.Receive()); });
    if (FAILED(code))
        return code;
    if (!running)
        return kUnavailable;
    ComPtr<IDispatch> dispatch;
    code = CallServer(
        [&] { return running->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(dispatch.Receive())); });
    if (FAILED(code))
        return code;
    out = std::make_shared<ComAutomationObject>(std::move(dispatch), interfaceGuid);
    return kOk;
}

void RegisterComApplications(RunningObjectTable& table)
{
    table.Register(kWordApplicationClassId, [](std::shared_ptr<AutomationObject>& out) {
        return GetActiveComObject(kWordApplicationClassId, kWordApplicationIid, out);
    });
    table.Register(kExcelApplicationClassId, [](std::shared_ptr<AutomationObject>& out) {
        return GetActiveComObject(kExcelApplicationClassId, kExcelApplicationIid, out);
    });
}

void RevokeComApplications(RunningObjectTable& table)
{
    table.Revoke(kWordApplicationClassId);
    table.Revoke(kExcelApplicationClassId);
}

}  // namespace velmora::automation
