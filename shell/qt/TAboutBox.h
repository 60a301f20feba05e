#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TAboutBox;
}

namespace velmora {

// "О программе": the program's name, version and developer. Each box frees
// itself when it closes.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);
    ~TAboutBox() override;

private:
    void OKButtonClick();

    std::unique_ptr<Ui::TAboutBox> m_ui;
};

}  // namespace velmora
