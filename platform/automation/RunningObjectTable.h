#pragma once

#include "AutomationObject.h"

#include <functional>
#include <map>
#include <memory>

namespace velmora::automation {

inline const Guid kWordApplicationClassId = "{000209FF-0000-0000-C000-000000000046}";
inline const Guid kWordApplicationIid = "{00020970-0000-0000-C000-000000000046}";
inline const Guid kWordEventsIid = "{000209FE-0000-0000-C000-000000000046}";
inline const Guid kExcelApplicationClassId = "{00024500-0000-0000-C000-000000000046}";
inline const Guid kExcelApplicationIid = "{000208D5-0000-0000-C000-000000000046}";
inline const Guid kExcelEventsIid = "{00024413-0000-0000-C000-000000000046}";

// The running applications by class id. A backend registers a provider that
// finds the running application object when asked (it never starts one).
class RunningObjectTable {
public:
    using Provider = std::function<HResult(std::shared_ptr<AutomationObject>& out)>;

    static RunningObjectTable& Instance();

    // Replaces any provider of that class id.
    void Register(const Guid& classId, Provider provider);
    void Revoke(const Guid& classId);

    // The running object of the class: MK_E_UNAVAILABLE when no provider is
    // registered or the provider finds none.
    HResult GetActiveObject(const Guid& classId, std::shared_ptr<AutomationObject>& out) const;

private:
    std::map<Guid, Provider> m_providers;
};

}  // namespace velmora::automation
