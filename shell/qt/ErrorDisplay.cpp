/*
 * Turns exceptions from event handlers into message boxes, so that a failing handler does not end
 * the event loop.
 */
#include "ErrorDisplay.h"

#include "platform/runtime/Exceptions.h"
#include "shell/qt/widgets/DialogOwner.h"

#include <QApplication>
#include <QMessageBox>

namespace velmora {

std::string WithFullStop(std::string text)
{
    // "Failed" becomes "Failed.", "Failed." stays as it is, and an empty text becomes a lone full
    // stop.
    if (text.empty() || text.back() != '.')
        text += '.';
    return text;
}

void ShowGeneralError(const std::string& text)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(),
                    QString::fromStdString(WithFullStop(text)), QMessageBox::Ok, DialogOwner());
    // Without this Qt could take markup-like characters in an error text for rich text.
    box.setTextFormat(Qt::PlainText);
    KeepAboveOwner(box);
    box.exec();
}

void RunHandler(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const EAbort&) {
    } catch (const std::exception& error) {
        ShowGeneralError(error.what());
    }
}

}  // namespace velmora
