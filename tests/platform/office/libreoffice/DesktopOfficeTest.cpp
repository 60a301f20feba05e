// The desktop harness itself: a real office with windows, on a profile of its
// own, and a window of another program.
#include "DesktopOffice.h"

#include <gtest/gtest.h>

#include <csignal>

namespace velmora::testing {
namespace {

class DesktopHarnessTest : public ::testing::TestWithParam<DesktopOffice::Profile> {};

TEST_P(DesktopHarnessTest, StartsAnOfficeWithWindowsAndEndsExactlyIt)
{
    std::set<pid_t> processes;
    {
        DesktopOffice office(GetParam());
        Bystander other(DesktopOffice::UniqueName("bystander"));
        office.Control().NewTextDocument("Сумма");
        EXPECT_EQ(office.Control().OpenDocuments(), 1);
        processes = office.OfficeProcesses();
        ASSERT_FALSE(processes.empty());
        for (pid_t pid : processes)
            EXPECT_EQ(getsid(pid), office.Session());
        EXPECT_TRUE(office.NewOfficeProcesses(processes).empty());
        EXPECT_TRUE(other.Running());
    }
    for (pid_t pid : processes)
        EXPECT_NE(kill(pid, 0), 0) << pid;
}

INSTANTIATE_TEST_SUITE_P(Profiles, DesktopHarnessTest,
                         ::testing::Values(DesktopOffice::Profile::OfItsOwn,
                                           DesktopOffice::Profile::DefaultOfAnotherHome));

}  // namespace
}  // namespace velmora::testing
