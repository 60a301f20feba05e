// How the user-interface thread waits on a call: the user's input queued
// meanwhile is dropped, a quit request is not, and a call turned away as
// busy while the program is ending is given up without asking the user.
#include "platform/automation/com/ComMessageFilter.h"
#include "platform/automation/com/UserInput.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

namespace velmora {
namespace {

using automation::BusyServerChoice;
using automation::ComMessageFilter;

class CountingPrompt : public automation::BusyServerPrompt {
public:
    BusyServerChoice AskAboutBusyServer() override
    {
        ++asked;
        return BusyServerChoice::Retry;
    }
    int asked = 0;
};

std::vector<UINT> TakeQueuedMessages()
{
    std::vector<UINT> taken;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        taken.push_back(message.message);
    return taken;
}

TEST(QueuedUserInput, IsDroppedButTheQuitRequestStays)
{
    TakeQueuedMessages();  // whatever earlier tests left
    const DWORD thread = GetCurrentThreadId();
    PostThreadMessageW(thread, WM_KEYDOWN, 'A', 0);
    PostThreadMessageW(thread, WM_LBUTTONDOWN, 0, 0);
    PostQuitMessage(3);
    PostThreadMessageW(thread, WM_CHAR, 'a', 0);
    PostThreadMessageW(thread, WM_NCLBUTTONDOWN, 0, 0);
    PostThreadMessageW(thread, WM_APP, 0, 0);

    automation::DiscardQueuedUserInput();

    EXPECT_EQ(TakeQueuedMessages(), (std::vector<UINT>{WM_APP, WM_QUIT}));
}

TEST(BusyServer, IsGivenUpWithoutAskingOnceTheProgramIsEnding)
{
    TakeQueuedMessages();
    CountingPrompt prompt;
    ComMessageFilter filter(prompt);
    filter.BeginCall();
    EXPECT_EQ(filter.RetryRejectedCall(nullptr, 0, SERVERCALL_RETRYLATER), ComMessageFilter::kRetryDelayMs);
    PostQuitMessage(0);
    EXPECT_EQ(filter.RetryRejectedCall(nullptr, 0, SERVERCALL_RETRYLATER), ComMessageFilter::kGiveUp);
    EXPECT_EQ(prompt.asked, 0);
    // The quit request is looked at, not taken.
    EXPECT_EQ(TakeQueuedMessages(), std::vector<UINT>{WM_QUIT});
}

}  // namespace
}  // namespace velmora
