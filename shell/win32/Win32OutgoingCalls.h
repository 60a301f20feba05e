#pragma once

#include "platform/automation/OutgoingCalls.h"

namespace velmora::win32 {

// Outgoing calls in velmora.exe: the call runs on the user-interface thread,
// in COM's own wait, where the program's message filter keeps the windows
// painting and drops the user's input. What input is still queued when the
// call returns is dropped too: nothing typed or clicked during the wait
// (another conversion, say) is played back afterwards.
class Win32OutgoingCalls : public automation::OutgoingCallRunner {
public:
    void Run(const std::function<void()>& call) override;
};

}  // namespace velmora::win32
