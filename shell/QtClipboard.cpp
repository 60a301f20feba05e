#include "QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace velmora {

void QtClipboard::SetText(const std::string& text)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(text), QClipboard::Clipboard);
}

std::string QtClipboard::Text()
{
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard).toStdString();
}

}  // namespace velmora
