#pragma once

#include <QHash>
#include <QRect>
#include <QSize>

class QPlainTextEdit;
class QString;
class QWidget;

namespace velmora {

// A text box on a fixed-size form that grows downwards to show its whole
// text: the controls below it move down by as much and the form grows with
// them. It never shrinks below the size it had when this was made.
class GrowingTextBox {
public:
    GrowingTextBox(QWidget& form, QPlainTextEdit& box);

    void ShowWhole(const QString& text);

private:
    QWidget& m_form;
    QPlainTextEdit& m_box;
    QSize m_formSize;
    QRect m_boxPlace;
    QHash<QWidget*, QRect> m_below;
};

}  // namespace velmora
