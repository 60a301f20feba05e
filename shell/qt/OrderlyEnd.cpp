#include "OrderlyEnd.h"

#include "TerminationSignals.h"
#include "UnattendedEndDialogs.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QSessionManager>
#include <QWidget>

namespace velmora {
namespace {

void CloseAndLeave(QWidget* mainWindow, UnattendedEndDialogs& dialogs)
{
    dialogs.BeginUnattended();
    if (mainWindow)
        mainWindow->close();
    QCoreApplication::exit(dialogs.AnyMessageUnanswered() ? 1 : 0);
}

// Qt quits by closing the windows first, the main window's close handler
// included; a quit while the main window is shown is the session's end, not
// the user's close box.
class QuitWatch : public QObject {
public:
    QuitWatch(QWidget& mainWindow, UnattendedEndDialogs& dialogs)
        : QObject(&mainWindow), m_window(&mainWindow), m_dialogs(dialogs)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == qApp && event->type() == QEvent::Quit && m_window && m_window->isVisible())
            m_dialogs.BeginUnattended();
        return false;
    }

private:
    QPointer<QWidget> m_window;
    UnattendedEndDialogs& m_dialogs;
};

}  // namespace

void EndInOrderOnRequest(QWidget& mainWindow, TerminationSignals& terminations, UnattendedEndDialogs& dialogs,
                         std::function<void()> writeSettings)
{
    QPointer<QWidget> window(&mainWindow);
    QObject::connect(&terminations, &TerminationSignals::terminationRequested, &mainWindow,
                     [window, &dialogs](int) { CloseAndLeave(window, dialogs); });
    // Also asked for a mere checkpoint of the session: the window stays,
    // and the user answers again afterwards.
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, &mainWindow,
                     [&dialogs, writeSettings = std::move(writeSettings)](QSessionManager&) {
                         dialogs.BeginUnattended();
                         writeSettings();
                         dialogs.EndUnattended();
                     });
    new QuitWatch(mainWindow, dialogs);
    QObject::connect(qGuiApp, &QCoreApplication::aboutToQuit, &mainWindow, [window, &dialogs] {
        if (window && window->isVisible()) {
            dialogs.BeginUnattended();
            window->close();
        }
    });
}

}  // namespace velmora
