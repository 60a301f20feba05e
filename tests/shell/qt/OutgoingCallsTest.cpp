// Outgoing calls in the Qt program: while a call blocks, the windows repaint
// and the user's input to them is dropped.
#include "platform/automation/OutgoingCalls.h"
#include "shell/qt/QtClipboard.h"
#include "shell/qt/QtOutgoingCalls.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>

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

// Under a real X server and window manager, with real input through XTest:
// an amount typed with Enter, and a click on a button, while the call
// blocks, are dropped; they do not arrive once it has returned either.
class AmountForm : public QWidget {
public:
    AmountForm()
    {
        setWindowTitle("Velmora-amount");
        resize(300, 100);
        edit.setGeometry(10, 10, 200, 30);
        button.setGeometry(10, 50, 120, 30);
        QObject::connect(&edit, &QLineEdit::returnPressed, [this] { ++conversions; });
        QObject::connect(&button, &QPushButton::clicked, [this] { ++clicks; });
    }
    QLineEdit edit{this};
    QPushButton button{"Цена", this};
    int conversions = 0;
    int clicks = 0;
};

// A window whose activation, a window-system event that is no user input,
// comes after the input sent before it: once it is active, the input has
// been handled, or dropped.
class Sentinel : public QWidget {
public:
    Sentinel()
    {
        setWindowTitle("Velmora-sentinel");
        resize(100, 100);
        move(400, 0);
    }
    std::atomic<bool> activated{false};

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate)
            activated = true;
        return QWidget::event(event);
    }
};

bool Xdotool(const std::string& arguments)
{
    return std::system(("xdotool " + arguments).c_str()) == 0;
}

TEST(OutgoingCallsUnderX, KeysAndClicksDuringTheCallAreDropped)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs an X server (run under run-with-xvfb.sh with QT_QPA_PLATFORM=xcb)";
    AmountForm form;
    Sentinel sentinel;
    form.show();
    sentinel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sentinel));
    const std::string formWindow = std::to_string(form.winId());
    const QPoint button = form.button.geometry().center();
    auto activateForm = [&] {
        return Xdotool("windowactivate --sync " + formWindow) &&
               QTest::qWaitFor([&] { return form.isActiveWindow(); }, 10000);
    };
    ASSERT_TRUE(activateForm());
    form.edit.setFocus();

    QtOutgoingCalls calls;
    bool inputSent = false;
    bool inputHandled = false;
    calls.Run([&] {
        inputSent = Xdotool("type 5") && Xdotool("key Return") &&
                    Xdotool("mousemove --window " + formWindow + " " + std::to_string(button.x()) + " " +
                            std::to_string(button.y()) + " click 1") &&
                    Xdotool("windowactivate " + std::to_string(sentinel.winId()));
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (inputSent && !sentinel.activated && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(20ms);
        inputHandled = sentinel.activated;
    });
    ASSERT_TRUE(inputSent);
    ASSERT_TRUE(inputHandled) << "the window system did not activate the other window";
    // Whatever was only held back would arrive now.
    QTest::qWait(300);

    EXPECT_EQ(form.edit.text(), "");
    EXPECT_EQ(form.conversions, 0);
    EXPECT_EQ(form.clicks, 0);

    // Once the call has returned, input reaches the windows again.
    ASSERT_TRUE(activateForm());
    form.edit.setFocus();
    ASSERT_TRUE(Xdotool("type 7"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.edit.text() == "7"; }, 10000));
}

}  // namespace
}  // namespace velmora
