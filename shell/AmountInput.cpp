#include "AmountInput.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace velmora {

std::optional<QChar> FilterTypedCharacter(QChar typed)
{
    if (typed == u'.')
        return QChar(u',');
    if (typed == u',' || typed == u'\b' || (typed >= u'0' && typed <= u'9'))
        return typed;
    return std::nullopt;
}

bool TypesCharacter(const QKeyEvent& key)
{
    if (key.text().isEmpty())
        return false;
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (key.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;
    default:
        return true;
    }
}

int RoomLeft(const QLineEdit& field)
{
    return std::max<qsizetype>(0, kAmountMaxLength - (field.text().size() - field.selectedText().size()));
}

void InsertWithinLimit(QLineEdit& field, const QString& text)
{
    const QString fitting = text.left(RoomLeft(field));
    if (!fitting.isEmpty())
        field.insert(fitting);
}

}  // namespace velmora
