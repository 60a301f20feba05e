#pragma once

#include "platform/automation/RunningObjectTable.h"

namespace velmora::automation {

// The running application object of classId from COM's running-object table
// (GetActiveObject), as its IDispatch; it is known to implement
// applicationIid. MK_E_UNAVAILABLE when none is running.
HResult GetActiveComObject(const Guid& classId, const Guid& applicationIid, std::shared_ptr<AutomationObject>& out);

// Makes Word and Excel reachable through COM: registers their providers in
// table, replacing any others.
void RegisterComApplications(RunningObjectTable& table);
void RevokeComApplications(RunningObjectTable& table);

}  // namespace velmora::automation
