// The stay-on-top switch under a Wayland compositor with XWayland: on
// XWayland the window asks to stay above as on X11; a native Wayland window
// cannot, and the switch says so instead of showing a state it lacks.
#include "ShellFixture.h"

#include <QGuiApplication>

namespace velmora {
namespace {

using StayOnTopUnderWayland = testing::ShellFixture;

TEST_F(StayOnTopUnderWayland, WorksOnXWaylandAndIsShownUnavailableNatively)
{
    CreateWindow();
    QToolButton* onTop = ToolButton("ToolButton1");
    ASSERT_NE(onTop, nullptr);
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        EXPECT_TRUE(onTop->isEnabled());
        onTop->click();
        EXPECT_TRUE(WindowStaysOnTop());
    } else {
        ASSERT_EQ(QGuiApplication::platformName().left(7), QLatin1String("wayland"));
        EXPECT_FALSE(onTop->isEnabled());
        EXPECT_EQ(onTop->toolTip().toStdString(), TFMain::kStayOnTopUnavailableHint);
    }
}

}  // namespace
}  // namespace velmora
