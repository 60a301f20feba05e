// Our window keeps painting while a real office with windows asks its save
// question during the quit request of a delivery, and while a stopped office
// uses up the attach limit: the office calls, the attach included, run as
// outgoing calls of the Qt program.
#include "DesktopOffice.h"
#include "QtOfficeLink.h"
#include "delivery/ExcelDelivery.h"
#include "delivery/WordDelivery.h"
#include "shell/ModuleState.h"
#include "tests/support/RecordingClipboard.h"
#include "tests/support/RecordingWindowServices.h"
#include "tests/support/ScriptedDialogs.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <future>
#include <thread>

namespace velmora {
namespace {

using namespace std::chrono_literals;
using testing::DesktopOffice;

// A window that asks to be repainted every 50 ms and counts the paints it
// gets: they come only while the event loop runs.
class CountingWidget : public QWidget {
public:
    CountingWidget()
    {
        resize(200, 100);
        QObject::connect(&m_repaint, &QTimer::timeout, this, [this] { update(); });
        m_repaint.start(50);
    }
    std::atomic<int> paints{0};

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }

private:
    QTimer m_repaint;
};

TEST(DesktopOutgoingCalls, OurWindowRepaintsWhileTheOfficeAsksItsSaveQuestion)
{
    DesktopOffice office;
    office.Control().NewSpreadsheet();
    office.Control().SelectCells("B2");
    testing::RecordingClipboard clipboard;
    testing::QtOfficeLink link(office, clipboard);

    CountingWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    testing::ScriptedDialogs dialogs;
    Spreadsheet& Excel1 = link.Excel();
    RecordingWindowServices windows;
    UMainState state;
    state.ResultText = "100,00 руб. (Сто рублей, 00 коп.)";
    const int paintsBefore = window.paints;
    // The user looks at the save question a while, seeing our window
    // repaint behind it, then answers.
    auto answer = std::async(std::launch::async, [&] {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (window.paints < paintsBefore + 5 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(50ms);
        return office.AnswerSaveQuestion("Don’t Save", 30);
    });

    EXPECT_EQ(DeliverToExcel({dialogs, Excel1, windows, 0}, state.ResultText), DeliveryResult::Completed);
    const int paintsDuringTheDelivery = window.paints - paintsBefore;

    EXPECT_TRUE(answer.get()) << "the office asked no save question";
    EXPECT_GE(paintsDuringTheDelivery, 5);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST(DesktopOutgoingCalls, OurWindowRepaintsWhileAStoppedOfficeFailsTheAttach)
{
    DesktopOffice office;
    office.Control().NewTextDocument("Сумма");
    testing::RecordingClipboard clipboard;
    testing::QtOfficeLink link(office, clipboard);
    CountingWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    testing::ScriptedDialogs dialogs;
    WordProcessor& Word1 = link.Word();
    RecordingWindowServices windows;
    UMainState state;
    state.ResultText = "100,00 руб. (Сто рублей, 00 коп.)";
    ASSERT_EQ(kill(-office.Session(), SIGSTOP), 0);
    const int paintsBefore = window.paints;

    const DeliveryResult result = DeliverToWord({dialogs, Word1, windows, 0}, state.ResultText);
    const int paintsDuringTheDelivery = window.paints - paintsBefore;

    kill(-office.Session(), SIGCONT);
    EXPECT_EQ(result, DeliveryResult::AttachFailed);
    EXPECT_GE(paintsDuringTheDelivery, 5);
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
