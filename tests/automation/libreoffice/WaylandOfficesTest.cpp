// Offices running natively on Wayland (LibreOffice's GTK 3 face) under a
// headless weston with XWayland, the test's Qt dialogs native or on XWayland
// as QT_QPA_PLATFORM says: no window stack tells which office the user works
// in, so with two text documents the user picks one in the chooser (by keys)
// and the phrase goes there and nowhere else; an office without a document of
// the kind is passed over; a native office's window is never taken for an X
// window by the spreadsheet's closing step.
#include "DesktopOffice.h"
#include "WindowStack.h"
#include "delivery/office/ExcelApplication.h"
#include "delivery/office/ExcelDelivery.h"
#include "platform/automation/AutomationString.h"
#include "platform/automation/RunningObjectTable.h"
#include "platform/automation/libreoffice/LibreOfficeBackends.h"
#include "platform/automation/libreoffice/LibreOfficeBackendsForTests.h"
#include "platform/window_services/SystemWindowServices.h"
#include "shell/qt/DocumentChooser.h"
#include "shell/qt/QtUserDialogs.h"
#include "tests/support/RecordingClipboard.h"
#include "tests/support/RecordingWindowServices.h"
#include "tests/support/ScriptedDialogs.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <unistd.h>

namespace velmora {
namespace {

using namespace automation;
using testing::DesktopOffice;

// A main window that is not on the screen: every window is below it.
constexpr WindowId kMain = 20;
const char* const kPhrase = "1 234,50 руб. (Одна тысяча двести тридцать четыре рубля, 50 коп.)";

// Answers the document chooser with the keys once it shows: the arrows down
// to the document whose title holds wanted, then Enter; Esc without one.
// Records the titles it listed.
class ChooserKeys {
public:
    explicit ChooserKeys(std::optional<std::string> wanted) : m_wanted(std::move(wanted))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { AnswerWhenShown(); });
        m_timer.start(50);
    }

    std::vector<std::string> listed;

private:
    void AnswerWhenShown()
    {
        auto* chooser = qobject_cast<DocumentChooser*>(QApplication::activeModalWidget());
        if (chooser == nullptr)
            return;
        m_timer.stop();
        auto* list = chooser->findChild<QListWidget*>(QStringLiteral("Documents"));
        ASSERT_NE(list, nullptr);
        int row = -1;
        for (int i = 0; i < list->count(); ++i) {
            listed.push_back(list->item(i)->text().toStdString());
            if (m_wanted && listed.back().find(*m_wanted) != std::string::npos)
                row = i;
        }
        if (!m_wanted) {
            QTest::keyClick(list, Qt::Key_Escape);
            return;
        }
        ASSERT_GE(row, 0) << "no document " << *m_wanted << " in the chooser";
        EXPECT_EQ(list->currentRow(), 0);
        for (int i = 0; i < row; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
    }

    std::optional<std::string> m_wanted;
    QTimer m_timer;
};

// Every window is open: a handle taken for an X window would get the close
// request.
class EveryWindowOpen : public RecordingWindowServices {
public:
    using RecordingWindowServices::RecordingWindowServices;
    bool IsOpen(WindowId window) override
    {
        asked.push_back(window);
        return true;
    }
    std::vector<WindowId> asked;
};

class WaylandOffices : public ::testing::Test {
protected:
    // The backends for the tests' offices alone, with the window services
    // the program would have (the X server's on XWayland, none natively)
    // and the program's document chooser.
    void Register(std::vector<pid_t> sessions)
    {
        const bool onXWayland = QGuiApplication::platformName() == QLatin1String("xcb");
        m_windows = CreateSystemWindowServices(onXWayland ? WindowSystem::X11 : WindowSystem::Other);
        libreoffice::RegisterLibreOfficeBackends(
            m_clipboard,
            {DesktopOffice::UniqueName("velmora"),
             [sessions](const libreoffice::OfficeProcess& running) {
                 return std::find(sessions.begin(), sessions.end(), getsid(running.pid)) != sessions.end();
             }},
            [this] { return testing::ProcessesOfWindowsBelow(*m_windows, kMain); },
            [this](const std::vector<std::string>& titles) { return m_dialogs.ChooseDocument(titles); });
    }

    void TearDown() override { libreoffice::RevokeLibreOfficeBackends(); }

    static HResult TypeIntoTheWordProcessor(const std::string& text)
    {
        std::shared_ptr<AutomationObject> word;
        HResult result = RunningObjectTable::Instance().GetActiveObject(kWordApplicationClassId, word);
        if (result != kOk)
            return result;
        Variant selection;
        result = word->GetProperty(u"Selection", selection);
        if (result != kOk)
            return result;
        return selection.objectValue->CallMethod(u"TypeText", {Variant::FromString(ToAutomationString(text))});
    }

private:
    testing::RecordingClipboard m_clipboard;
    QtUserDialogs m_dialogs;
    std::unique_ptr<WindowServices> m_windows;
};

// Stored, so that each has a title of its own and is unmodified.
void OpenStoredTextDocument(DesktopOffice& office, const std::string& text, const std::string& name)
{
    office.Control().NewTextDocument(text);
    office.Control().StoreLastDocument(office.FileUrl(name));
}

TEST_F(WaylandOffices, TwoTextDocumentsTheUserPicksOneByKeys)
{
    DesktopOffice first;
    DesktopOffice second;
    OpenStoredTextDocument(first, "один", "Первый договор.odt");
    OpenStoredTextDocument(second, "два", "Второй договор.odt");
    Register({first.Session(), second.Session()});

    {
        ChooserKeys keys("Второй");
        EXPECT_EQ(TypeIntoTheWordProcessor("+"), kOk);
        EXPECT_EQ(std::set<std::string>(keys.listed.begin(), keys.listed.end()),
                  (std::set<std::string>{"Первый договор.odt", "Второй договор.odt"}));
    }
    EXPECT_EQ(second.Control().DocumentText(), "два+");
    EXPECT_EQ(first.Control().DocumentText(), "один");

    {
        ChooserKeys keys("Первый");
        EXPECT_EQ(TypeIntoTheWordProcessor("+"), kOk);
    }
    EXPECT_EQ(first.Control().DocumentText(), "один+");
    EXPECT_EQ(second.Control().DocumentText(), "два+");

    // Esc: no document, nothing typed anywhere.
    {
        ChooserKeys keys(std::nullopt);
        EXPECT_EQ(TypeIntoTheWordProcessor("+"), kUnavailable);
        EXPECT_EQ(keys.listed.size(), 2u);
    }
    EXPECT_EQ(first.Control().DocumentText(), "один+");
    EXPECT_EQ(second.Control().DocumentText(), "два+");
}

TEST_F(WaylandOffices, SpreadsheetDeliveryPassesOverTheTextOnlyOfficeAndClosesNoXWindow)
{
    DesktopOffice textOnly;
    DesktopOffice withSpreadsheet;
    OpenStoredTextDocument(textOnly, "текст", "Письмо.odt");
    withSpreadsheet.Control().NewSpreadsheet();
    withSpreadsheet.Control().SelectCells("B2");
    withSpreadsheet.Control().StoreLastDocument(withSpreadsheet.FileUrl("Счёт.ods"));
    // The quit closes it without a save question.
    withSpreadsheet.Control().KeepLastDocumentUnmodified();
    Register({textOnly.Session(), withSpreadsheet.Session()});

    testing::ScriptedDialogs dialogs;
    TExcelApplication Excel1(dialogs);
    EveryWindowOpen windows{{{kMain, "Velmora"}}};
    UMainState state;
    state.ResultText = kPhrase;
    ChooserKeys keys(std::nullopt);
    EXPECT_EQ(DeliverToExcel({state, dialogs, Excel1, windows, kMain}), DeliveryResult::Completed);

    EXPECT_TRUE(keys.listed.empty()) << "one office holds a spreadsheet: nothing to choose";
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(withSpreadsheet.Control().CellText("B2"), kPhrase);
    // Its only document closed, that office ended; the other keeps its text.
    EXPECT_TRUE(withSpreadsheet.WaitUntilEnded(30));
    EXPECT_TRUE(textOnly.Control().TextDocumentOpen());
    EXPECT_TRUE(windows.asked.empty()) << "a native office's window handle was taken for an X window";
    EXPECT_TRUE(windows.closeRequests.empty());
}

}  // namespace
}  // namespace velmora
