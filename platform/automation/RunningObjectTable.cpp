#include "RunningObjectTable.h"

namespace velmora::automation {

RunningObjectTable& RunningObjectTable::Instance()
{
    static RunningObjectTable table;
    return table;
}

void RunningObjectTable::Register(const Guid& classId, Provider provider)
{
    m_providers[classId] = std::move(provider);
}

void RunningObjectTable::Revoke(const Guid& classId)
{
    m_providers.erase(classId);
}

HResult RunningObjectTable::GetActiveObject(const Guid& classId, std::shared_ptr<AutomationObject>& out) const
{
    out.reset();
    auto found = m_providers.find(classId);
    if (found == m_providers.end() || !found->second)
        return kUnavailable;
    // A copy: the provider may register its successor while it runs (a
    // backend loaded on first use does).
    const Provider provider = found->second;
    std::shared_ptr<AutomationObject> object;
    HResult code = provider(object);
    if (Failed(code))
        return code;
    if (!object)
        return kUnavailable;
    out = std::move(object);
    return kOk;
}

}  // namespace velmora::automation
