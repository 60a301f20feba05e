#pragma once

#include "delivery/ResultDialog.h"
#include "shell/qt/widgets/GrowingTextBox.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TForm1;
}

namespace velmora {

// The result dialog "Итог преобразований": shows the phrase and closes with
// the Tag of the button pressed as its result code. Sized to its font, and
// as tall as the phrase needs.
class TForm1 : public QDialog, public ResultDialog {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    int ShowModal(const std::string& phrase) override;

    // Esc and the close box close the dialog as "Отмена" does.
    void reject() override;

protected:
    // Enter reaches the dialog only when no button has the focus (a focused
    // button takes it itself): it then presses nothing.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BitBtn1Click(QObject* Sender);

    std::unique_ptr<Ui::TForm1> m_ui;
    // Memo1 grows to show the whole phrase.
    std::unique_ptr<GrowingTextBox> m_memo1;
};

}  // namespace velmora
