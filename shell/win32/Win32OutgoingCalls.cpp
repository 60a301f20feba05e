/*
 * Runs a call on the current thread and afterwards discards the user input still queued.
 */
#include "Win32OutgoingCalls.h"

#include "platform/automation/com/UserInput.h"

namespace velmora::win32 {

namespace {

// Dropping the input in a destructor covers a call that throws, too, as the exception passes
// through Run.
struct InputDroppedAtTheEnd {
    InputDroppedAtTheEnd() = default;
    InputDroppedAtTheEnd(const InputDroppedAtTheEnd&) = delete;
    InputDroppedAtTheEnd& operator=(const InputDroppedAtTheEnd&) = delete;
    ~InputDroppedAtTheEnd() { automation::DiscardQueuedUserInput(); }
};

}  // namespace

void Win32OutgoingCalls::Run(const std::function<void()>& call)
{
    const InputDroppedAtTheEnd dropped;
    call();
}

}  // namespace velmora::win32
