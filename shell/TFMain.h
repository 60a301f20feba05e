#pragma once

#include "LineEditTextField.h"
#include "conversion/ModuleState.h"
#include "delivery/OfficeDeliveries.h"
#include "delivery/ResultDialog.h"
#include "delivery/dispatch/UnavailableOfficeDeliveries.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/UserDialogs.h"
#include "platform/windows/WindowServices.h"
#include "wordmode/WordModeHost.h"

#include <QAction>
#include <QActionGroup>
#include <QIcon>
#include <QList>
#include <QWidget>

#include <functional>
#include <memory>

class QAbstractButton;
class QKeyEvent;
class QLineEdit;
class QMenu;

namespace Ui {
class TFMain;
}

namespace velmora {

// The main window "Orlinex Velmora": two pages with the amount fields and the
// three conversion buttons, the tool bar and the fields' context menu.
class TFMain : public QWidget, public WordModeHost {
    Q_OBJECT

public:
    // Reads "Saved.dat" into state.NDSRate (FormCreate) before it returns.
    TFMain(UMainState& state, UserDialogs& dialogs, Clipboard& clipboard, QWidget* parent = nullptr);
    ~TFMain() override;

    // The result dialog Form1; conversions need it.
    void SetResultDialog(ResultDialog& dialog);
    // The deliveries of result codes 1 and 3; by default neither office program can be attached.
    void SetOfficeDeliveries(OfficeDeliveries& deliveries);
    // The system beep of the key filter; without window services Qt's beep sounds.
    void SetWindowServices(WindowServices* services);
    // Called after the conversion warning while state.WordMode is set; it ends by throwing EAbort.
    void SetWordModeConversionFailed(std::function<void()> handler);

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

    // WordModeHost
    bool IsMainWindowVisible() const override;
    void HideMainWindow() override;
    void SetEdit1Text(const std::string& text) override;
    void ClickButton1() override;
    WindowId MainWindowId() const override;
    [[noreturn]] void ExitProcess(int status) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SetUpWindow();
    void SetUpToolBar();
    void SetUpEditActions();
    void SetUpAmountField(QLineEdit& field, QAbstractButton& defaultButton);
    void ConnectHandlers();
    void SetStayOnTop(bool on);
    void Beep();

    void ShowFieldMenu(QLineEdit& field, const QPoint& position);
    QLineEdit* ActionTarget() const;
    void UpdateEditActions();
    void PasteInto(QLineEdit& field);

    std::unique_ptr<Ui::TFMain> m_ui;
    UMainState& m_state;
    UserDialogs& m_dialogs;
    Clipboard& m_clipboard;
    UnavailableOfficeDeliveries m_noOffice;
    OfficeDeliveries* m_deliveries;
    ResultDialog* m_resultDialog = nullptr;
    WindowServices* m_windowServices = nullptr;
    std::function<void()> m_wordModeConversionFailed;
    std::unique_ptr<LineEditTextField> m_edit1Field;

    // ImageList1: copy, cut, paste, undo. ImageList2: on top off, on top on, VAT, about.
    QList<QIcon> m_imageList1;
    QList<QIcon> m_imageList2;

    QActionGroup* ActionList1 = nullptr;
    QAction* EditCopy1 = nullptr;
    QAction* EditCut1 = nullptr;
    QAction* EditPaste1 = nullptr;
    QAction* EditUndo1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* MCopy = nullptr;
    QAction* MCut = nullptr;
    QAction* MPaste = nullptr;
    QAction* MUndo = nullptr;
    QLineEdit* m_menuField = nullptr;
};

}  // namespace velmora
