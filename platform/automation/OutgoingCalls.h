#pragma once

#include <functional>

namespace velmora::automation {

// Runs a call into another process that may take long: an office that asks
// its user something before it answers. While the call waits, the program's
// windows keep painting, and the keys and clicks aimed at them meanwhile are
// dropped, not handed over once the call returns.
class OutgoingCallRunner {
public:
    virtual ~OutgoingCallRunner() = default;
    // Runs call and returns, or raises, as it does.
    virtual void Run(const std::function<void()>& call) = 0;
};

// The program's runner, set once by the window program before any call (as a
// COM client registers its message filter); none runs calls directly.
void SetOutgoingCallRunner(OutgoingCallRunner* runner);

// Runs call through the program's runner.
void RunOutgoingCall(const std::function<void()>& call);

// Whether an outgoing call is under way: a window that still receives a
// command meanwhile (one another program sends it) must not start another
// delivery inside the wait.
bool OutgoingCallWaits();

// Whether the user gave the last call of this thread up while the other
// program kept it waiting ("Отмена" when asked); false where no one is asked.
// Set by the backend that asks.
bool LastCallGivenUp();
void NoteLastCallGivenUp(bool givenUp);

}  // namespace velmora::automation
