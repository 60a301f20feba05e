/*
 * Passes the text of a borrowed Qt line edit in and out as UTF-8, keeping no copy itself.
 */
#include "LineEditTextField.h"

#include <QLineEdit>

namespace velmora {

LineEditTextField::LineEditTextField(QLineEdit& field) : m_field(field) {}

std::string LineEditTextField::Text() const
{
    return m_field.text().toStdString();
}

void LineEditTextField::SetText(const std::string& text)
{
    m_field.setText(QString::fromStdString(text));
}

}  // namespace velmora
