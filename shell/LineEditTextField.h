#pragma once

#include "platform/ui/TextField.h"

class QLineEdit;

namespace velmora {

// An amount field seen through the TextField seam. Text set from code is
// never shortened: the length limit applies to typing and pasting only.
class LineEditTextField : public TextField {
public:
    explicit LineEditTextField(QLineEdit& field);

    std::string Text() const override;
    void SetText(const std::string& text) override;

private:
    QLineEdit& m_field;
};

}  // namespace velmora
