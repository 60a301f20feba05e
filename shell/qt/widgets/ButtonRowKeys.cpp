#include "ButtonRowKeys.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace velmora {

void ButtonRowKeys::Install(const QList<QAbstractButton*>& row)
{
    if (row.isEmpty())
        return;
    auto* keys = new ButtonRowKeys(row);
    for (QAbstractButton* button : row)
        button->installEventFilter(keys);
}

ButtonRowKeys::ButtonRowKeys(const QList<QAbstractButton*>& row) : QObject(row.first()), m_row(row) {}

bool ButtonRowKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    const qsizetype index = m_row.indexOf(static_cast<QAbstractButton*>(watched));
    if (index < 0 || (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const qsizetype count = m_row.size();
    qsizetype next = -1;
    switch (key.key()) {
    case Qt::Key_Left:
        next = (index + count - 1) % count;
        break;
    case Qt::Key_Right:
        next = (index + 1) % count;
        break;
    case Qt::Key_Home:
        next = 0;
        break;
    case Qt::Key_End:
        next = count - 1;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_row[index]->animateClick();
        return true;
    default:
        return false;
    }
    m_row[next]->setFocus(Qt::TabFocusReason);
    return true;
}

}  // namespace velmora
