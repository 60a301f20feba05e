// An office that dies while a link is attached to it: every later call fails,
// naming the member and what the UNO side said, and the office is no longer
// found. The fixture's
// office for this test is its own, since the test kills it.
#include "TestEndpoint.h"
#include "TestOffice.h"
#include "platform/office/libreoffice/WriterLink.h"
#include "tests/support/RecordingClipboard.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace velmora::libreoffice {
namespace {

using velmora::testing::FromEnvironment;

// Kills the fixture's office (its whole session) and waits until it is gone.
bool KillOffice(const std::string& pgidFile)
{
    pid_t group = 0;
    std::ifstream(pgidFile) >> group;
    if (group <= 1 || kill(-group, SIGKILL) != 0)
        return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (kill(-group, 0) == 0) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

TEST(DeadOfficeTest, CallsAfterTheOfficeDiedFailWithoutACrash)
{
    OfficeEndpoint endpoint = velmora::testing::TestEndpoint(FromEnvironment("VELMORA_TEST_OFFICE_PIPE"),
                                                             FromEnvironment("VELMORA_TEST_OFFICE_PROFILE"));
    velmora::testing::RecordingClipboard clipboard;
    velmora::testing::TestOffice office(endpoint.pipeName);
    office.NewTextDocument("Сумма: 1 234,5 руб.");
    office.SelectText(7, 7);
    WriterLink word(clipboard, {endpoint, {}, {}});
    ASSERT_EQ(word.Attach(), velmora::AttachFailure::None);

    ASSERT_TRUE(KillOffice(FromEnvironment("VELMORA_TEST_OFFICE_PGID_FILE")));

    for (const CallOutcome& outcome : {word.TypeText("x"), word.CutSelection()}) {
        EXPECT_EQ(outcome.kind, CallOutcome::Kind::ReadFailed);
        EXPECT_EQ(outcome.member, "Application.Selection");
        EXPECT_TRUE(outcome.failure.starts_with("com.sun.star.")) << outcome.failure;
    }
    EXPECT_FALSE(word.UndoLastAction());
    word.AskToQuitAndRelease();
    EXPECT_FALSE(word.IsAttached());
    EXPECT_TRUE(clipboard.history.empty());
    WriterLink again(clipboard, {endpoint, {}, {}});
    EXPECT_EQ(again.Attach(), velmora::AttachFailure::NotRunning);
}

}  // namespace
}  // namespace velmora::libreoffice
