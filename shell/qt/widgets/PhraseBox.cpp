/*
 * Swaps the blanks inside numbers for no-break spaces for display, and swaps them back when a
 * selection is copied or dragged out.
 */
#include "PhraseBox.h"

#include <QMimeData>

namespace velmora {
namespace {

constexpr QChar kNoBreakSpace(0x00A0);

}  // namespace

QString WithUnbrokenNumbers(const QString& text)
{
    QString shown = text;
    // The bounds leave out the first and last characters, which lack a neighbour on one side.
    for (qsizetype i = 1; i + 1 < shown.size(); ++i)
        if (shown[i] == QLatin1Char(' ') && shown[i - 1].isDigit() && shown[i + 1].isDigit())
            shown[i] = kNoBreakSpace;
    return shown;
}

QMimeData* PhraseBox::createMimeDataFromSelection() const
{
    // Plain text alone: a rich-text copy would carry the no-break spaces.
    QString text = textCursor().selectedText();
    // selectedText marks line breaks with U+2029, not with a newline.
    text.replace(kNoBreakSpace, QLatin1Char(' ')).replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    auto* data = new QMimeData;
    data->setText(text);
    return data;
}

}  // namespace velmora
