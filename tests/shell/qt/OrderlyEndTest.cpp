/*
 * Brings the shell window to its end by SIGTERM, by QCoreApplication::quit() and by close(), and
 * checks what is left: a hidden window, the content of Saved.dat, the exit status and the place
 * where a warning went. Both fixtures prepare Saved.dat first, then create the window and pass it
 * to EndInOrderOnRequest. The tests for the signal and for quit() queue their trigger on a zero
 * timer and then enter exec(), whose return is the end under test.
 */
#include "ShellFixture.h"
#include "settings/SettingsFile.h"
#include "shell/qt/OrderlyEnd.h"
#include "shell/qt/TAboutBox.h"
#include "shell/qt/TerminationSignals.h"
#include "shell/qt/UnattendedEndDialogs.h"
#include "tests/support/ModalDriver.h"
#include "texts/SettingsTexts.h"

#include <QApplication>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velmora {
namespace {

using testing::ModalDriver;

// The window's rate is 20 while Saved.dat still holds 18, so that a written
// file shows that the close handler ran.
class OrderlyEnd : public testing::ShellFixture {
protected:
    void SetUp() override
    {
        testing::ShellFixture::SetUp();
        WriteSettingsFile("18");
        CreateWindow();
        state.NDSRate = 20.0f;
        window->show();
        EndInOrderOnRequest(*window, terminations, endDialogs, [] {});
    }

    UnattendedEndDialogs endDialogs{dialogs, stderr, false};
    TerminationSignals terminations;
};

TEST_F(OrderlyEnd, SigtermWithAModalDialogOpenClosesTheWindowAndLeavesEveryLoop)
{
    ModalDriver driver;
    driver.Then([](QWidget*) { std::raise(SIGTERM); });
    // The zero timer opens the About box from within exec(), so its loop is nested in the
    // application's. The driver raises the signal in the inner loop, and exec() returns only if
    // both loops are left.
    QTimer::singleShot(0, window.get(), [this] { window->AboutClick(); });
    EXPECT_EQ(QApplication::exec(), 0);

    EXPECT_TRUE(driver.AllStepsRan());
    EXPECT_FALSE(driver.TimedOut()) << "the About box was not left by the signal";
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(SettingsFileContent(), "20");
}

// As Qt quits at the end of the desktop session.
TEST_F(OrderlyEnd, QuittingWhileTheWindowIsShownClosesItAndWritesTheRate)
{
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(SettingsFileContent(), "20");
}

// "Saved.dat" cannot be written: a directory has its name.
class UnwritableEnd : public testing::ShellFixture {
protected:
    void SetUp() override
    {
        testing::ShellFixture::SetUp();
        // Opening a directory for writing fails for any user, root included, which file
        // permissions would not ensure.
        std::filesystem::create_directory(directory.Path() / "Saved.dat");
        // Must come before CreateWindow, which dereferences windowDialogs to build the session.
        windowDialogs = &endDialogs;
        CreateWindow();
        window->show();
        EndInOrderOnRequest(*window, terminations, endDialogs, [] {});
    }

    std::string ErrText()
    {
        std::string text(4096, '\0');
        std::rewind(m_err.get());
        // fread's count cuts the buffer to the bytes really read, so an untouched file gives an
        // empty string; at most 4096 bytes are returned.
        text.resize(std::fread(text.data(), 1, text.size(), m_err.get()));
        return text;
    }

    struct CloseFile {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    // Declared before endDialogs, which takes the raw pointer: members are built in this order and
    // destroyed in reverse, so the file is open for as long as endDialogs exists.
    std::unique_ptr<std::FILE, CloseFile> m_err{std::tmpfile()};
    UnattendedEndDialogs endDialogs{dialogs, m_err.get(), false};
    TerminationSignals terminations;
};

// By signal or by the session's end nobody may answer: the warning goes to
// standard error and the end fails; the close box keeps the warning box.
TEST_F(UnwritableEnd, EndsBySignalOrSessionWithoutWaitingOnTheWarning)
{
    const std::vector<std::pair<const char*, std::function<void()>>> ends = {
        {"SIGTERM", [] { std::raise(SIGTERM); }},
        {"the session's end", [] { QCoreApplication::quit(); }},
    };
    for (const auto& [name, end] : ends) {
        // The first end closes the window, so it has to be shown again for the second.
        window->show();
        // Queued to run inside exec(), since quit() has no effect before the event loop has
        // started.
        QTimer::singleShot(0, qApp, end);
        const int status = QApplication::exec();
        // Only the signal's end has its status checked, 1 for the failed write; the session's end
        // is judged by the message and the window alone.
        if (std::string(name) == "SIGTERM") {
            EXPECT_EQ(status, 1) << name;
        }
        EXPECT_TRUE(endDialogs.AnyMessageUnanswered()) << name;
        EXPECT_TRUE(dialogs.messages.empty()) << name << ": a box was shown";
        EXPECT_FALSE(window->isVisible()) << name;
        EXPECT_NE(ErrText().find(kCannotCreateForSaveMessage), std::string::npos) << name << ": " << ErrText();
        endDialogs.EndUnattended();
    }
}

TEST_F(UnwritableEnd, TheCloseBoxShowsTheWarningBox)
{
    window->close();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, kCannotCreateForSaveMessage);
    EXPECT_FALSE(endDialogs.AnyMessageUnanswered());
    EXPECT_EQ(ErrText(), "");
}

}  // namespace
}  // namespace velmora
