#pragma once

#include "platform/automation/OutgoingCalls.h"

namespace velmora {

// Outgoing calls in the Qt program: the call runs on a thread of its own
// while the calling thread spins an event loop that repaints the windows and
// drops the keys and clicks aimed at them (they are not handed over once the
// call has returned). A call made from such a thread, or from a thread that
// is not the application's, runs directly.
class QtOutgoingCalls : public automation::OutgoingCallRunner {
public:
    void Run(const std::function<void()>& call) override;
};

}  // namespace velmora
