#pragma once

#include "delivery/ResultDialog.h"
#include "shell/qt/TForm1.h"

#include <QWidget>

#include <memory>

namespace velmora {

// The result dialog Form1, made when the first conversion shows it and
// reused from then on: the window's start pays nothing for a dialog it does
// not show. Destroy it before its owner.
class ResultDialogOnDemand : public ResultDialog {
public:
    explicit ResultDialogOnDemand(QWidget& owner) : m_owner(owner) {}

    int ShowModal(const std::string& phrase) override
    {
        if (!m_dialog)
            m_dialog = std::make_unique<TForm1>(&m_owner);
        return m_dialog->ShowModal(phrase);
    }

private:
    QWidget& m_owner;
    std::unique_ptr<TForm1> m_dialog;
};

}  // namespace velmora
