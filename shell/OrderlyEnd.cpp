/*
 * Ties three ways of ending to the main window, which is the context of each connection, so they
 * vanish with it.
 */
#include "OrderlyEnd.h"

#include "TerminationSignals.h"

#include <QGuiApplication>
#include <QPointer>
#include <QSessionManager>
#include <QWidget>

namespace velmora {
namespace {

void CloseAndLeave(QWidget* mainWindow)
{
    if (mainWindow)
        mainWindow->close();
    // Runs after the close, so the window's close handler has done its work before the event loops
    // are told to end.
    QCoreApplication::exit(0);
}

}  // namespace

void EndInOrderOnRequest(QWidget& mainWindow, TerminationSignals& terminations, std::function<void()> writeSettings)
{
    QPointer<QWidget> window(&mainWindow);
    QObject::connect(&terminations, &TerminationSignals::terminationRequested, &mainWindow,
                     [window](int) { CloseAndLeave(window); });
    // Also asked for a mere checkpoint of the session: the window stays.
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, &mainWindow,
                     [writeSettings = std::move(writeSettings)](QSessionManager&) { writeSettings(); });
    QObject::connect(qGuiApp, &QCoreApplication::aboutToQuit, &mainWindow, [window] {
        // A window hidden by an earlier close is not closed twice.
        if (window && window->isVisible())
            window->close();
    });
}

}  // namespace velmora
