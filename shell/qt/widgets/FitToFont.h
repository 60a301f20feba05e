#pragma once

#include <QList>

class QPlainTextEdit;
class QWidget;

namespace velmora {

// The forms are laid out in pixels for a narrow font; the sans-serif fonts
// of a Linux desktop are wider at the same point size. FitFormToFont widens
// the whole form by one factor, its controls' places and sizes with it, until
// every label, push button, amount field and tab shows its text whole in the
// font it actually got, and every control lies inside its parent's frame. So the layout keeps its proportions and the
// texts keep their point sizes. Called once the form's fonts are set, before it is shown; returns the factor (1 when
// everything fitted already).
//
// keepSize: controls of fixed-size contents (the tool bar's buttons) keep
// their size; their right edge stays at the scaled distance from the form's
// right edge, and tab rows must end before them.
double FitFormToFont(QWidget& form, const QList<QWidget*>& keepSize = {});

// The height of the text box's contents for text at its present width, so
// that the box can show it whole without scrolling.
int TextHeightAtWidth(const QPlainTextEdit& box, const QString& text);

}  // namespace velmora
