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
    QCoreApplication::exit(0);
}

}  // namespace

void EndInOrderOnRequest(QWidget& mainWindow, TerminationSignals& terminations)
{
    QPointer<QWidget> window(&mainWindow);
    QObject::connect(&terminations, &TerminationSignals::terminationRequested, &mainWindow,
                     [window](int) { CloseAndLeave(window); });
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, &mainWindow,
                     [window](QSessionManager&) { CloseAndLeave(window); });
    QObject::connect(qGuiApp, &QCoreApplication::aboutToQuit, &mainWindow, [window] {
        if (window && window->isVisible())
            window->close();
    });
}

}  // namespace velmora
