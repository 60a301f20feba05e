#pragma once

#include <QPlainTextEdit>
#include <QString>

class QMimeData;

namespace velmora {

// The text with each blank between two digits ("1 456,71") made a no-break
// space, so that a line never ends inside a number.
QString WithUnbrokenNumbers(const QString& text);

// A read-only text box that shows a phrase with its numbers unbroken; what
// the user copies out of it has the phrase's ordinary blanks again.
class PhraseBox : public QPlainTextEdit {
    Q_OBJECT

public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    QMimeData* createMimeDataFromSelection() const override;
};

}  // namespace velmora
