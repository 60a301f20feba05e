/*
 * An event filter turns key presses on a row of buttons into focus moves and clicks. Install puts
 * one shared filter on the whole row; eventFilter finds the watched button's place in the row,
 * picks the target through Next and moves the focus there. A key it has no use for goes on to the
 * button, which is how Space still presses it.
 */
#include "ButtonRowKeys.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace velmora {

void ButtonRowKeys::Install(const QList<QAbstractButton*>& row)
{
    if (row.isEmpty())
        return;
    // The first button becomes the parent of the filter and deletes it, hence the return above for
    // an empty row.
    auto* keys = new ButtonRowKeys(row);
    for (QAbstractButton* button : row)
        button->installEventFilter(keys);
}

ButtonRowKeys::ButtonRowKeys(const QList<QAbstractButton*>& row) : QObject(row.first()), m_row(row) {}

namespace {

bool TakesFocus(const QAbstractButton& button)
{
    return button.isEnabled() && button.isVisible();
}

}  // namespace

// The next button from index on in the direction (1 or -1) that can take
// the focus, round from one end to the other; index itself when none can.
qsizetype ButtonRowKeys::Next(qsizetype index, int direction) const
{
    const qsizetype count = m_row.size();
    for (qsizetype step = 1; step < count; ++step) {
        // The remainder of a negative number is negative in C++, so count is added before the
        // second remainder: from 0 to the left in a row of 4, -1 becomes 3.
        const qsizetype next = ((index + direction * step) % count + count) % count;
        if (TakesFocus(*m_row[next]))
            return next;
    }
    return index;
}

bool ButtonRowKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    const qsizetype index = m_row.indexOf(static_cast<QAbstractButton*>(watched));
    // Arrows and Enter from the keypad carry KeypadModifier and still count; with Shift, Ctrl or
    // Alt the key is left to the button.
    if (index < 0 || (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const qsizetype count = m_row.size();
    qsizetype next = -1;
    switch (key.key()) {
    case Qt::Key_Left:
        next = Next(index, -1);
        break;
    case Qt::Key_Right:
        next = Next(index, 1);
        break;
    case Qt::Key_Home:
        next = TakesFocus(*m_row.first()) ? 0 : Next(0, 1);
        break;
    case Qt::Key_End:
        next = TakesFocus(*m_row.last()) ? count - 1 : Next(count - 1, -1);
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
