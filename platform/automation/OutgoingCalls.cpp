/*
 * Passes outgoing calls to the installed runner, or makes them directly without one, and counts
 * those under way across all threads.
 */
#include "OutgoingCalls.h"

#include <atomic>

namespace velmora::automation {

namespace {

// Not owned: the runner has to outlive the calls made through it.
std::atomic<OutgoingCallRunner*> g_runner{nullptr};
std::atomic<int> g_waiting{0};
thread_local bool t_lastCallGivenUp = false;

// Counts in its destructor too, so a call that raises still lowers the count.
struct WaitingCall {
    WaitingCall() { ++g_waiting; }
    ~WaitingCall() { --g_waiting; }
    WaitingCall(const WaitingCall&) = delete;
    WaitingCall& operator=(const WaitingCall&) = delete;
};

}  // namespace

void SetOutgoingCallRunner(OutgoingCallRunner* runner)
{
    g_runner = runner;
}

void RunOutgoingCall(const std::function<void()>& call)
{
    const WaitingCall waiting;
    if (OutgoingCallRunner* runner = g_runner)
        runner->Run(call);
    else
        call();
}

bool OutgoingCallWaits()
{
    return g_waiting > 0;
}

bool LastCallGivenUp()
{
    return t_lastCallGivenUp;
}

void NoteLastCallGivenUp(bool givenUp)
{
    t_lastCallGivenUp = givenUp;
}

}  // namespace velmora::automation
