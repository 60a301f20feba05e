// Where Qt's window goes at the start: the user's choice stands, a Wayland
// session with XWayland takes X11 (only there is the server asked), and X11
// without a server is refused before Qt aborts.
#include "shell/qt/PlatformChoice.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

struct StartCase {
    const char* name;
    DisplayEnvironment environment;
    // What the callback replies if it is asked; it has no bearing on a case whose serverAsked is
    // false.
    bool serverAnswers;
    PlatformStart start;
    // Whether the callback must be called at all, so that a needless question to the server fails
    // the case too.
    bool serverAsked;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages;
// without it the parameter would appear as raw bytes.
void PrintTo(const StartCase& c, std::ostream* os)
{
    *os << c.name;
}

class PlatformChoiceTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(PlatformChoiceTest, ChoosesAsTheEnvironmentSays)
{
    bool asked = false;
    const PlatformStart start = ChoosePlatformStart(GetParam().environment, [&asked] {
        asked = true;
        return GetParam().serverAnswers;
    });
    EXPECT_EQ(start, GetParam().start);
    EXPECT_EQ(asked, GetParam().serverAsked);
}

// An unset variable, as distinct from one set to an empty string, which XcbWithEmptyDisplay
// covers.
const std::optional<std::string> kNone;

// The two XWayland cases share one environment and differ only in the server's reply: true gives
// PreferX11, false gives AsQtChooses. A request for "xcb" alone without a display gives
// NoX11Server, while "xcb;wayland" leaves the choice to Qt. The lambda makes each name part of the
// test's name, so names must be unique and hold only ASCII letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Environments, PlatformChoiceTest,
    ::testing::Values(
        StartCase{"X11Session", {kNone, ":0", kNone, false}, true, PlatformStart::AsQtChooses, false},
        StartCase{"WaylandSessionWithXWayland",
                  {kNone, ":0", "wayland-0", false},
                  true,
                  PlatformStart::PreferX11,
                  true},
        StartCase{"WaylandSessionXWaylandGone",
                  {kNone, ":0", "wayland-0", false},
                  false,
                  PlatformStart::AsQtChooses,
                  true},
        StartCase{"PureWayland", {kNone, kNone, "wayland-0", false}, true, PlatformStart::AsQtChooses, false},
        StartCase{"UserAsksForWayland",
                  {"wayland", ":0", "wayland-0", false},
                  true,
                  PlatformStart::AsQtChooses,
                  false},
        StartCase{"PlatformArgument", {kNone, kNone, kNone, true}, true, PlatformStart::AsQtChooses, false},
        StartCase{"XcbWithoutDisplay", {"xcb", kNone, "wayland-0", false}, true, PlatformStart::NoX11Server, false},
        StartCase{"XcbWithEmptyDisplay", {"xcb", "", kNone, false}, true, PlatformStart::NoX11Server, false},
        StartCase{"XcbWithFallback",
                  {"xcb;wayland", kNone, "wayland-0", false},
                  true,
                  PlatformStart::AsQtChooses,
                  false},
        StartCase{"OffscreenNeedsNoDisplay",
                  {"offscreen", kNone, kNone, false},
                  true,
                  PlatformStart::AsQtChooses,
                  false},
        StartCase{"NoDisplayAtAll", {kNone, kNone, kNone, false}, true, PlatformStart::NoX11Server, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
