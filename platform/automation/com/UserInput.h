#pragma once

namespace velmora::automation {

// Drops the keyboard and mouse messages waiting in this thread's queue:
// input given to our windows while a call into another program waited is
// not played back once it returns. A quit request (WM_QUIT) stays queued.
void DiscardQueuedUserInput();

// Waits milliseconds, keeping this thread's windows painted and answering
// messages other threads send; user input meanwhile is dropped.
void WaitKeepingWindowsPainted(unsigned long milliseconds);

}  // namespace velmora::automation
