#pragma once

#include "conversion/ModuleState.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/user_io/UserDialogs.h"
#include "shell/MainWindowLogic.h"
#include "shell/MainWindowView.h"

#include <QIcon>
#include <QList>
#include <QWidget>

#include <memory>

class QAbstractButton;
class QKeyEvent;
class QLineEdit;

namespace Ui {
class TFMain;
}

namespace velmora {

class FieldEditActions;

// The main window "Orlinex Velmora": two pages with the amount fields and the
// three conversion buttons, the tool bar and the fields' context menu. A thin
// view: its handlers turn the widgets' events into calls of MainWindowLogic.
class TFMain : public QWidget, private MainWindowView {
    Q_OBJECT

public:
    // Reads "Saved.dat" into state.NDSRate (FormCreate) before it returns.
    TFMain(UMainState& state, UserDialogs& dialogs, Clipboard& clipboard, QWidget* parent = nullptr);
    ~TFMain() override;

    // The handlers' logic; the start-up gives it the result dialog, the
    // deliveries and the window services, and runs the "w" mode on it.
    MainWindowLogic& Logic() { return m_logic; }

    // The event handlers. They may throw; the window's own connections run them guarded.
    void Button1Click(QObject* Sender);
    void SetNDSClick();
    void FormClose();
    void FormCreate();
    // True when the key event was consumed.
    bool Edit1KeyPress(QLineEdit& field, QKeyEvent& key);
    void ToolButton1Click();
    void AboutClick();
    void PageControl1Change(int index);

    bool IsStayOnTop() const;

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
    bool IsWindowVisible() const override;
    void HideWindow() override;
    WindowId NativeWindowId() const override;
    [[noreturn]] void ExitProcess(int status) override;

    void SetUpWindow();
    void SetUpToolBar();
    void SetUpAmountField(QLineEdit& field, QAbstractButton& defaultButton);
    void ConnectHandlers();
    QLineEdit& Field(AmountField field) const;

    std::unique_ptr<Ui::TFMain> m_ui;
    MainWindowLogic m_logic;
    FieldEditActions* m_editActions = nullptr;

    // ImageList1: copy, cut, paste, undo. ImageList2: on top off, on top on, VAT, about.
    QList<QIcon> m_imageList1;
    QList<QIcon> m_imageList2;
};

}  // namespace velmora
