/*
 * Reads and writes the clipboard's plain text and counts its changes.
 */
#include "QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace velmora {

QtClipboard::QtClipboard()
    : m_changed(QObject::connect(QGuiApplication::clipboard(), &QClipboard::changed, [this](QClipboard::Mode mode) {
          // The mouse selection and the find buffer do not count.
          if (mode == QClipboard::Clipboard)
              ++m_changes;
      }))
{
}

QtClipboard::~QtClipboard()
{
    QObject::disconnect(m_changed);
}

void QtClipboard::SetText(const std::string& text)
{
    // Counted at once; Qt's signal may count the same write again, so compare counts only for
    // equality.
    ++m_changes;
    QGuiApplication::clipboard()->setText(QString::fromStdString(text), QClipboard::Clipboard);
}

uint64_t QtClipboard::ChangeCount()
{
    return m_changes;
}

std::string QtClipboard::Text()
{
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard).toStdString();
}

}  // namespace velmora
