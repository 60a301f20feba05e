#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>

namespace Ui {
class DocumentChooser;
}

namespace velmora {

// "Выбор документа": the documents the phrase could go into, by title, for
// the keyboard first: the list has the focus with the first document
// selected, the arrows move, Enter (or a double click) takes the selected
// one, Esc takes none.
class DocumentChooser : public QDialog {
    Q_OBJECT

public:
    explicit DocumentChooser(const QStringList& titles, QWidget* parent = nullptr);
    ~DocumentChooser() override;

    // The row picked once the dialog was accepted; -1 before.
    int Picked() const { return m_picked; }

private:
    void Take();

    std::unique_ptr<Ui::DocumentChooser> m_ui;
    int m_picked = -1;
};

}  // namespace velmora
