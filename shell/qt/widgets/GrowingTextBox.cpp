/*
 * Fits a text box to its text by working out one growth in height and applying it to the box, the
 * controls below it and the form. The places taken in the constructor stay the base of each call,
 * so repeated calls do not add up.
 */
#include "GrowingTextBox.h"

#include "FitToFont.h"

#include <QPlainTextEdit>
#include <QWidget>

#include <algorithm>

namespace velmora {

GrowingTextBox::GrowingTextBox(QWidget& form, QPlainTextEdit& box)
    : m_form(form), m_box(box), m_formSize(form.size()), m_boxPlace(box.geometry())
{
    for (QWidget* sibling : box.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (sibling != &box && sibling->geometry().top() > m_boxPlace.bottom())
            m_below.insert(sibling, sibling->geometry());
}

void GrowingTextBox::ShowWhole(const QString& text)
{
    // The original place comes back first, because the text is measured at the box's present
    // width.
    m_box.setGeometry(m_boxPlace);
    const int height = std::max(m_boxPlace.height(), TextHeightAtWidth(m_box, text));
    const int growth = height - m_boxPlace.height();
    m_box.setGeometry(m_boxPlace.adjusted(0, 0, 0, growth));
    for (auto place = m_below.cbegin(); place != m_below.cend(); ++place)
        place.key()->setGeometry(place.value().translated(0, growth));
    m_form.setFixedSize(m_formSize.width(), m_formSize.height() + growth);
    m_box.setPlainText(text);
}

}  // namespace velmora
