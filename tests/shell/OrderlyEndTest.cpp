#include "ShellFixture.h"
#include "shell/OrderlyEnd.h"
#include "shell/TAboutBox.h"
#include "shell/TerminationSignals.h"
#include "tests/support/ModalDriver.h"

#include <QApplication>
#include <QTimer>

#include <csignal>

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
        EndInOrderOnRequest(*window, terminations, [] {});
    }

    TerminationSignals terminations;
};

TEST_F(OrderlyEnd, SigtermWithAModalDialogOpenClosesTheWindowAndLeavesEveryLoop)
{
    ModalDriver driver;
    driver.Then([](QWidget*) { std::raise(SIGTERM); });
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

}  // namespace
}  // namespace velmora
