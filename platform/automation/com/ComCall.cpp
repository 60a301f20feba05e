/*
 * Wraps one call to a server in the message filter's timing and the outgoing-call runner,
 * repeating it while the filter answers with a delay. Without a registered filter the call runs
 * once.
 */
#include "ComCall.h"

#include "ComMessageFilter.h"
#include "UserInput.h"
#include "platform/automation/OutgoingCalls.h"

namespace velmora::automation {

HRESULT CallServer(const std::function<HRESULT()>& call)
{
    ComMessageFilter* filter = ComMessageFilter::Current();
    if (filter)
        filter->BeginCall();
    HRESULT code = S_OK;
    RunOutgoingCall([&] {
        for (;;) {
            code = call();
            if (!filter || !IsBusyRejection(code))
                return;
            // No task handle is known here, so choosing to switch to the server merely waits on.
            const DWORD delay = filter->RetryRejectedCall(nullptr, 0, SERVERCALL_RETRYLATER);
            if (delay == ComMessageFilter::kGiveUp)
                return;
            WaitKeepingWindowsPainted(delay);
        }
    });
    if (filter)
        filter->CallEnded();
    // CallEnded restarts only the wait clock, so the user's decision can still be read here.
    NoteLastCallGivenUp(filter && filter->CallGivenUp());
    return code;
}

}  // namespace velmora::automation
