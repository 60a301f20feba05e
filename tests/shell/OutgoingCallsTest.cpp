// Outgoing calls in the Qt program: while a call blocks, the windows repaint
// and their input waits until it has returned.
#include "platform/automation/OutgoingCalls.h"
#include "shell/QtClipboard.h"
#include "shell/QtOutgoingCalls.h"
#ifdef VELMORA_TEST_XTEST_KEYS
#include "tests/support/XTestKeys.h"
#endif

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <stdexcept>

namespace velmora {
namespace {

using namespace std::chrono_literals;

class CountingWidget : public QWidget {
public:
    CountingWidget()
    {
        resize(200, 100);
        setFocusPolicy(Qt::StrongFocus);
    }
    int paints = 0;
    int keys = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
    void keyPressEvent(QKeyEvent*) override { ++keys; }
};

// A call that blocks until it is released, at most for the bound: a window
// that does not paint while it waits never releases it.
class BlockingCall {
public:
    void Release() { m_released.set_value(); }
    bool ReleasedInTime() const { return m_releasedInTime; }
    std::function<void()> Call()
    {
        return [this] { m_releasedInTime = m_released.get_future().wait_for(10s) == std::future_status::ready; };
    }

private:
    std::promise<void> m_released;
    bool m_releasedInTime = false;
};

TEST(OutgoingCalls, TheWindowRepaintsWhileTheCallBlocks)
{
    CountingWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    QtOutgoingCalls calls;
    BlockingCall blocking;
    int paintsBefore = 0;
    int paintsDuringTheCall = 0;
    bool released = false;
    QTimer ask;
    QObject::connect(&ask, &QTimer::timeout, &window, [&] {
        if (released)
            return;
        if (window.paints > paintsBefore) {
            paintsDuringTheCall = window.paints - paintsBefore;
            released = true;
            blocking.Release();
            return;
        }
        window.update();
    });
    paintsBefore = window.paints;
    ask.start(20);

    calls.Run(blocking.Call());

    EXPECT_TRUE(blocking.ReleasedInTime());
    EXPECT_GT(paintsDuringTheCall, 0);
}

TEST(OutgoingCalls, AnErrorOfTheCallReachesTheCaller)
{
    QtOutgoingCalls calls;
    EXPECT_THROW(calls.Run([] { throw std::runtime_error("the office went away"); }), std::runtime_error);
}

TEST(OutgoingCalls, ACallMadeDuringACallRunsOnItsThread)
{
    QtOutgoingCalls calls;
    QThread* outer = nullptr;
    QThread* inner = nullptr;
    calls.Run([&] {
        outer = QThread::currentThread();
        calls.Run([&] { inner = QThread::currentThread(); });
    });
    EXPECT_NE(outer, QCoreApplication::instance()->thread());
    EXPECT_EQ(inner, outer);
}

// The backend's cut puts text on our clipboard from within the call, that is
// from the call's thread; the clipboard does it on the application's.
TEST(OutgoingCalls, TheClipboardServesACallOnItsThread)
{
    QtOutgoingCalls calls;
    QtClipboard clipboard;
    const uint64_t before = clipboard.ChangeCount();
    std::string read;
    calls.Run([&] {
        clipboard.SetText("1 234,5");
        read = clipboard.Text();
    });
    EXPECT_EQ(read, "1 234,5");
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "1 234,5");
    EXPECT_NE(clipboard.ChangeCount(), before);
}

TEST(OutgoingCalls, WithoutARunnerCallsRunDirectly)
{
    QThread* ran = nullptr;
    automation::RunOutgoingCall([&] { ran = QThread::currentThread(); });
    EXPECT_EQ(ran, QThread::currentThread());

    QtOutgoingCalls calls;
    automation::SetOutgoingCallRunner(&calls);
    automation::RunOutgoingCall([&] { ran = QThread::currentThread(); });
    automation::SetOutgoingCallRunner(nullptr);
    EXPECT_NE(ran, QThread::currentThread());
}

// Under a real X server: a key the user presses while the call blocks is
// not handled during it, and arrives once it has returned.
TEST(OutgoingCallsUnderX, KeysWaitUntilTheCallHasReturned)
{
#ifndef VELMORA_TEST_XTEST_KEYS
    GTEST_SKIP() << "built without XTest";
#else
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs an X server (run under run-with-xvfb.sh with QT_QPA_PLATFORM=xcb)";
    CountingWidget window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.setFocus();
    // The keys reach the focused window while nothing blocks.
    ASSERT_TRUE(testing::StrikeKeyThroughXTest("Escape"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.keys == 1; }, 5000));

    QtOutgoingCalls calls;
    BlockingCall blocking;
    int keysDuringTheCall = -1;
    int rounds = 0;
    QTimer ask;
    QObject::connect(&ask, &QTimer::timeout, &window, [&] {
        ++rounds;
        if (rounds == 1) {
            testing::StrikeKeyThroughXTest("Escape");
        } else if (rounds == 25) {
            keysDuringTheCall = window.keys - 1;
            blocking.Release();
        }
    });
    ask.start(20);

    calls.Run(blocking.Call());
    ask.stop();

    EXPECT_TRUE(blocking.ReleasedInTime());
    EXPECT_EQ(keysDuringTheCall, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.keys == 2; }, 5000));
#endif
}

}  // namespace
}  // namespace velmora
