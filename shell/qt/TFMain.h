#pragma once

#include "shell/MainWindowHandlers.h"
#include "shell/MainWindowView.h"

#include <QIcon>
#include <QList>
#include <QWidget>

#include <memory>

class QAbstractButton;
class QKeyEvent;
class QLineEdit;
class QPoint;

namespace Ui {
class TFMain;
}

namespace velmora {

class FieldEditActions;

// The main window "Orlinex Velmora": two pages with the amount fields and the
// three conversion buttons, the tool bar and the fields' context menu. A thin
// view: its handlers turn the widgets' events into calls of the handlers it
// is made with (those of MainWindowLogic, through the Session).
class TFMain : public QWidget, private MainWindowView {
    Q_OBJECT

public:
    // The stay-on-top switch's tool tip where it cannot work.
    static constexpr const char* kStayOnTopUnavailableHint =
        "Поверх всех окон: недоступно в окне Wayland (запустите с QT_QPA_PLATFORM=xcb)";

    // Calls none of the handlers before it returns.
    explicit TFMain(MainWindowHandlers& handlers, QWidget* parent = nullptr);
    ~TFMain() override;

    // The window as its logic sees it.
    MainWindowView& View() { return *this; }

    // The event handlers. They may throw; the window's own connections run them guarded.
    void Button1Click(QObject* Sender);
    void SetNDSClick();
    void FormClose();
    // True when the key event was consumed.
    bool Edit1KeyPress(QLineEdit& field, QKeyEvent& key);
    void ToolButton1Click();
    void AboutClick();
    void PageControl1Change(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // MainWindowView
    std::string FieldText(AmountField field) const override;
    void SetFieldText(AmountField field, const std::string& text) override;
    void FocusField(AmountField field) override;
    void Beep() override;
    void ShowToolButton1Image(int image) override;
    void SetStayOnTop(bool on) override;
    WindowId NativeWindowId() const override;

    void SetUpWindow();
    void SetUpToolBar();
    void ScaleToolBarToFont();
    // PopupMenu1 for the field, at a place in its coordinates.
    void ShowFieldMenu(QLineEdit& field, const QPoint& position);
    void SetUpAmountField(QLineEdit& field, QAbstractButton& defaultButton);
    void ConnectHandlers();
    QLineEdit& Field(AmountField field) const;

    std::unique_ptr<Ui::TFMain> m_ui;
    MainWindowHandlers& m_handlers;
    FieldEditActions* m_editActions = nullptr;

    // ImageList1: copy, cut, paste, undo. ImageList2: on top off, on top on, VAT, about.
    QList<QIcon> m_imageList1;
    QList<QIcon> m_imageList2;
};

}  // namespace velmora
