/*
 * Picks the parent for message boxes and prompts from the current modal widget and a remembered
 * main window, and matches a dialog's stay-on-top flag to its owner's.
 */
#include "DialogOwner.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace velmora {
namespace {

QPointer<QWidget>& MainWindow()
{
    // QPointer turns null when the window is destroyed, so DialogOwner never returns a dangling
    // pointer.
    static QPointer<QWidget> window;
    return window;
}

}  // namespace

void SetMainWindowForDialogs(QWidget* mainWindow)
{
    MainWindow() = mainWindow;
}

QWidget* DialogOwner()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    QWidget* window = MainWindow();
    if (window && window->isVisible())
        return window;
    return nullptr;
}

void KeepAboveOwner(QWidget& dialog)
{
    const QWidget* owner = dialog.parentWidget();
    const bool onTop = owner && owner->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    // Changing a window flag hides a widget that is already shown, so it is set only when it
    // differs.
    if (dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint) != onTop)
        dialog.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
}

}  // namespace velmora
