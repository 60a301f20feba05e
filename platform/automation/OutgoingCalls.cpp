#include "OutgoingCalls.h"

#include <atomic>

namespace velmora::automation {

namespace {

std::atomic<OutgoingCallRunner*> g_runner{nullptr};

}  // namespace

void SetOutgoingCallRunner(OutgoingCallRunner* runner)
{
    g_runner = runner;
}

void RunOutgoingCall(const std::function<void()>& call)
{
    if (OutgoingCallRunner* runner = g_runner)
        runner->Run(call);
    else
        call();
}

}  // namespace velmora::automation
