// Offices running natively on Wayland (LibreOffice's GTK 3 face) under a
// headless weston with XWayland, the test's Qt dialogs native or on XWayland
// as QT_QPA_PLATFORM says: no window stack tells which office the user works
// in, so with two text documents the user picks one in the chooser (by keys)
// and the phrase goes there and nowhere else; an office without a document of
// the kind is passed over; a native office's window is never taken for an X
// window by the spreadsheet's closing step.
#include "DesktopOffice.h"
#include "TestLinks.h"
#include "WindowStack.h"
#include "delivery/ExcelDelivery.h"
#include "platform/window_services/SystemWindowServices.h"
#include "shell/ModuleState.h"
#include "shell/qt/DocumentChooser.h"
#include "shell/qt/QtUserDialogs.h"
#include "tests/support/RecordingClipboard.h"
#include "tests/support/RecordingWindowServices.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempDirectory.h"

#include <QApplication>
#include <QGuiApplication>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <set>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace velmora {
namespace {

using namespace std::chrono_literals;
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
        m_endpoint = {DesktopOffice::UniqueName("velmora"), [sessions](const libreoffice::OfficeProcess& running) {
                          return std::find(sessions.begin(), sessions.end(), getsid(running.pid)) != sessions.end();
                      }};
    }

    // The links anew, as each delivery has them.
    libreoffice::OfficeLinks Links()
    {
        return testing::TestLinks(
            m_clipboard, m_endpoint, [this] { return testing::ProcessesOfWindowsBelow(*m_windows, kMain); },
            [this](const std::vector<std::string>& titles) { return m_dialogs.ChooseDocument(titles); });
    }

    AttachFailure AttachTheWordProcessor() { return Links().wordProcessor->Attach(); }

    // Attaches and types the text at the selection.
    bool TypeIntoTheWordProcessor(const std::string& text)
    {
        const libreoffice::OfficeLinks links = Links();
        return links.wordProcessor->Attach() == AttachFailure::None &&
               links.wordProcessor->TypeText(text).Succeeded();
    }

private:
    libreoffice::OfficeEndpoint m_endpoint;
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
        EXPECT_TRUE(TypeIntoTheWordProcessor("+"));
        EXPECT_EQ(std::set<std::string>(keys.listed.begin(), keys.listed.end()),
                  (std::set<std::string>{"Первый договор.odt", "Второй договор.odt"}));
    }
    EXPECT_EQ(second.Control().DocumentText(), "два+");
    EXPECT_EQ(first.Control().DocumentText(), "один");

    {
        ChooserKeys keys("Первый");
        EXPECT_TRUE(TypeIntoTheWordProcessor("+"));
    }
    EXPECT_EQ(first.Control().DocumentText(), "один+");
    EXPECT_EQ(second.Control().DocumentText(), "два+");

    // Esc: no document, nothing typed anywhere.
    {
        ChooserKeys keys(std::nullopt);
        EXPECT_EQ(AttachTheWordProcessor(), AttachFailure::NotRunning);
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
    const libreoffice::OfficeLinks links = Links();
    Spreadsheet& Excel1 = *links.spreadsheet;
    EveryWindowOpen windows{{{kMain, "Velmora"}}};
    UMainState state;
    state.ResultText = kPhrase;
    ChooserKeys keys(std::nullopt);
    EXPECT_EQ(DeliverToExcel({dialogs, Excel1, windows, kMain}, state.ResultText), DeliveryResult::Completed);

    EXPECT_TRUE(keys.listed.empty()) << "one office holds a spreadsheet: nothing to choose";
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(withSpreadsheet.Control().CellText("B2"), kPhrase);
    // Its only document closed, that office ended; the other keeps its text.
    EXPECT_TRUE(withSpreadsheet.WaitUntilEnded(30));
    EXPECT_TRUE(textOnly.Control().TextDocumentOpen());
    EXPECT_TRUE(windows.asked.empty()) << "a native office's window handle was taken for an X window";
    EXPECT_TRUE(windows.closeRequests.empty());
}

// The window program's "w" mode, with WAYLAND_DEBUG on so that its native
// windows show in its output; ended by SIGTERM, as a user might.
class WordModeProcess {
public:
    explicit WordModeProcess(const std::filesystem::path& log)
    {
        std::vector<std::string> env;
        for (char** entry = environ; *entry != nullptr; ++entry)
            env.emplace_back(*entry);
        env.emplace_back("WAYLAND_DEBUG=client");
        std::vector<char*> envp;
        for (std::string& entry : env)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        std::string program = VELMORA_PROGRAM;
        std::string mode = "w";
        char* argv[] = {program.data(), mode.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn(&m_pid, argv[0], &actions, nullptr, argv, envp.data());
        posix_spawn_file_actions_destroy(&actions);
    }
    ~WordModeProcess() { End(); }
    WordModeProcess(const WordModeProcess&) = delete;
    WordModeProcess& operator=(const WordModeProcess&) = delete;

    bool Running() const { return m_pid > 0 && waitpid(m_pid, nullptr, WNOHANG) == 0; }

    void End()
    {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGTERM);
        for (int i = 0; i < 200 && waitpid(m_pid, nullptr, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(50ms);
        if (kill(m_pid, 0) == 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        m_pid = 0;
    }

private:
    pid_t m_pid = 0;
};

std::string FileText(const std::filesystem::path& path)
{
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// "velmora w" started from a keyboard shortcut while no office has the focus:
// it asks which document holds the amount before it cuts anything.
TEST_F(WaylandOffices, TheWordModeAsksWhichDocumentBeforeItCutsAnything)
{
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        GTEST_SKIP() << "the program's native windows show in its Wayland protocol log only";
    DesktopOffice first;
    DesktopOffice second;
    OpenStoredTextDocument(first, "12", "Первый договор.odt");
    first.Control().SelectText(0, 2);
    OpenStoredTextDocument(second, "34", "Второй договор.odt");
    second.Control().SelectText(0, 2);
    const testing::TempDirectory work(testing::TempDirectory::Current::Leave);
    const std::filesystem::path log = work.Path() / "velmora.log";

    WordModeProcess velmora(log);
    const std::string chooserShown = "set_title(\"Выбор документа\")";
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (FileText(log).find(chooserShown) == std::string::npos && velmora.Running() &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(100ms);
    const bool asked = FileText(log).find(chooserShown) != std::string::npos;
    velmora.End();

    EXPECT_TRUE(asked) << "no chooser; the program's last words:\n" << FileText(log).substr(0, 2000);
    EXPECT_EQ(first.Control().DocumentText(), "12");
    EXPECT_EQ(second.Control().DocumentText(), "34");
}

}  // namespace
}  // namespace velmora
