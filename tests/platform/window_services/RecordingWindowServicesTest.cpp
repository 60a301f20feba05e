/*
 * Checks the window list used in tests: it is walked in the given order, with 0 after the last or
 * for an unknown window, closing a window removes and records it, and captions are cut to a limit.
 */
#include "tests/support/RecordingWindowServices.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(RecordingWindowServices, WalksDownAndForgetsClosedWindows)
{
    RecordingWindowServices windows({{1, "a"}, {2, "b"}, {3, "c"}});
    EXPECT_EQ(windows.NextWindowBelow(1), 2u);
    EXPECT_EQ(windows.NextWindowBelow(3), 0u);
    EXPECT_EQ(windows.NextWindowBelow(99), 0u);
    windows.CloseAndWait(2);
    EXPECT_EQ(windows.NextWindowBelow(1), 3u);
    EXPECT_EQ(windows.closed, std::vector<WindowId>{2});
}

TEST(RecordingWindowServices, CaptionIsCutToTheLimit)
{
    RecordingWindowServices windows({{1, "Microsoft Word"}});
    EXPECT_EQ(windows.Caption(1, 9), "Microsoft");
    EXPECT_EQ(windows.Caption(2, 9), "");
}

}  // namespace
}  // namespace velmora
