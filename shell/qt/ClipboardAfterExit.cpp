/*
 * Passes the clipboard's text to the clipboard keeper if the program runs on Qt's xcb platform and
 * still owns the clipboard; a build without the keeper does nothing.
 */
#include "ClipboardAfterExit.h"

#ifdef VELMORA_HAVE_CLIPBOARD_KEEPER
#include "platform/clipboard/x11/ClipboardHandOver.h"
#endif

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

namespace velmora {

void KeepClipboardTextAfterExit()
{
#ifdef VELMORA_HAVE_CLIPBOARD_KEEPER
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    // Another program may have taken the clipboard just now.
    QCoreApplication::processEvents();
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->ownsClipboard())
        return;
    const QString text = clipboard->text(QClipboard::Clipboard);
    // A clipboard without text, such as one holding only an image, is left alone.
    if (!text.isEmpty())
        HandClipboardToKeeper(text.toStdString());
#endif
}

}  // namespace velmora
