// An office that dies while the backend holds its objects: every later call is
// an error of that call, and the office is no longer found. The fixture's
// office for this test is its own, since the test kills it.
#include "TestEndpoint.h"
#include "TestOffice.h"
#include "platform/automation/RunningObjectTable.h"
#include "platform/office/libreoffice/LibreOfficeBackends.h"
#include "platform/office/libreoffice/LibreOfficeBackendsForTests.h"
#include "tests/support/RecordingClipboard.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace velmora::libreoffice {
namespace {

using namespace automation;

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
    RegisterLibreOfficeBackends(clipboard, endpoint);
    velmora::testing::TestOffice office(endpoint.pipeName);
    office.NewTextDocument("Сумма: 1 234,5 руб.");
    office.SelectText(7, 7);

    std::shared_ptr<AutomationObject> word;
    ASSERT_EQ(RunningObjectTable::Instance().GetActiveObject(kWordApplicationClassId, word), kOk);
    Variant selection;
    ASSERT_EQ(word->GetProperty(u"Selection", selection), kOk);

    ASSERT_TRUE(KillOffice(FromEnvironment("VELMORA_TEST_OFFICE_PGID_FILE")));

    EXPECT_EQ(selection.objectValue->CallMethod(u"TypeText", {Variant::FromString(u"x")}), kDisconnected);
    EXPECT_EQ(selection.objectValue->CallMethod(u"Cut", {}), kDisconnected);
    Variant again;
    EXPECT_EQ(word->GetProperty(u"Selection", again), kDisconnected);
    EXPECT_EQ(word->CallMethod(u"Quit", {Variant::Omitted(), Variant::Omitted(), Variant::Omitted()}), kDisconnected);
    EXPECT_TRUE(clipboard.history.empty());

    std::shared_ptr<AutomationObject> none;
    EXPECT_EQ(RunningObjectTable::Instance().GetActiveObject(kWordApplicationClassId, none), kUnavailable);
    RevokeLibreOfficeBackends();
}

}  // namespace
}  // namespace velmora::libreoffice
