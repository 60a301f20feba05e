/*
 * Decides which key presses count as typed characters and puts text into an amount field within
 * kAmountMaxLength.
 */
#include "AmountInput.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>

namespace velmora {
namespace {

QString FirstLine(const QString& text)
{
    const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    return end < 0 ? text : text.left(end);
}

}  // namespace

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
    // Selected characters count as free because the insertion replaces them: of 10 characters with
    // 4 selected, 6 use up the limit. The floor of 0 matters, since QString::left returns the
    // whole text for a negative length.
    return std::max<qsizetype>(0, kAmountMaxLength - (field.text().size() - field.selectedText().size()));
}

void InsertWithinLimit(QLineEdit& field, const QString& text)
{
    const QString fitting = text.left(RoomLeft(field));
    // QLineEdit::insert deletes the selection even for an empty text, so nothing fitting means no
    // call.
    if (!fitting.isEmpty())
        field.insert(fitting);
}

void PasteInto(QLineEdit& field)
{
    InsertWithinLimit(field, FirstLine(QGuiApplication::clipboard()->text(QClipboard::Clipboard)));
}

}  // namespace velmora
