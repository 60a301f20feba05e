// Under a real X server with openbox: a dialog of the window stays above it,
// also when the window stays on top and is raised while the dialog is open.
#include "ShellFixture.h"
#include "shell/qt/TAboutBox.h"
#include "shell/qt/widgets/DialogOwner.h"
#include "tests/support/ModalDriver.h"

#include <QTest>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <memory>
#include <vector>

namespace velmora {
namespace {

using testing::ModalDriver;

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};

// The window manager's stacking order of the managed windows, bottom first.
std::vector<unsigned long> StackingOrder(Display* display)
{
    const Atom stacking = XInternAtom(display, "_NET_CLIENT_LIST_STACKING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> order;
    if (XGetWindowProperty(display, DefaultRootWindow(display), stacking, 0, 4096, False, XA_WINDOW, &type, &format,
                           &count, &remaining, &data) == Success &&
        data && format == 32) {
        const auto* windows = reinterpret_cast<const unsigned long*>(data);
        order.assign(windows, windows + count);
    }
    if (data)
        XFree(data);
    return order;
}

// Whether upper lies above lower in the stacking order, waiting up to five
// seconds for the window manager to get there.
bool LiesAbove(Display* display, unsigned long upper, unsigned long lower)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::vector<unsigned long> order = StackingOrder(display);
        const auto up = std::find(order.begin(), order.end(), upper);
        const auto low = std::find(order.begin(), order.end(), lower);
        if (up != order.end() && low != order.end() && up > low)
            return true;
        QTest::qWait(50);
    }
    return false;
}

class Stacking : public testing::ShellFixture {
protected:
    void SetUp() override
    {
        testing::ShellFixture::SetUp();
        display.reset(XOpenDisplay(nullptr));
        ASSERT_NE(display, nullptr) << "no X server: run under tests/support/run-with-xvfb.sh";
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    }
    void TearDown() override
    {
        SetMainWindowForDialogs(nullptr);
        testing::ShellFixture::TearDown();
    }

    // Opens the About box from the tool bar; while it is open the main
    // window is raised and activated, as a click on it would.
    void ExpectAboutBoxAboveTheWindow(bool stayOnTop)
    {
        CreateWindow();
        SetMainWindowForDialogs(window.get());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        if (stayOnTop)
            QTest::mouseClick(ToolButton("ToolButton1"), Qt::LeftButton);
        ASSERT_EQ(WindowStaysOnTop(), stayOnTop);
        const unsigned long mainWindow = window->winId();

        bool aboveWhenShown = false;
        bool aboveAfterRaise = false;
        ModalDriver driver(std::chrono::seconds(30));
        driver.Then([&](QWidget* modal) {
            EXPECT_NE(qobject_cast<TAboutBox*>(modal), nullptr);
            if (QTest::qWaitForWindowExposed(modal)) {
                aboveWhenShown = LiesAbove(display.get(), modal->winId(), mainWindow);
                window->raise();
                window->activateWindow();
                QTest::qWait(300);
                aboveAfterRaise = LiesAbove(display.get(), modal->winId(), mainWindow);
            }
            modal->close();
        });
        QTest::mouseClick(ToolButton("About"), Qt::LeftButton);
        EXPECT_TRUE(driver.AllStepsRan());
        EXPECT_TRUE(aboveWhenShown) << "the About box opened below its window";
        EXPECT_TRUE(aboveAfterRaise) << "the raised window covers its own modal About box";
    }

    std::unique_ptr<Display, DisplayCloser> display;
};

TEST_F(Stacking, AboutBoxStaysAboveTheWindow)
{
    ExpectAboutBoxAboveTheWindow(false);
}

TEST_F(Stacking, AboutBoxStaysAboveAWindowThatStaysOnTop)
{
    ExpectAboutBoxAboveTheWindow(true);
}

}  // namespace
}  // namespace velmora
