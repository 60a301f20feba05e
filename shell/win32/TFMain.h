#pragma once

#include "AmountKeyFilter.h"
#include "FieldContextMenu.h"
#include "MainToolBar.h"
#include "MainWindowFonts.h"
#include "shell/MainWindowHandlers.h"
#include "shell/MainWindowView.h"

#include <windows.h>

#include <commctrl.h>

#include <string>

namespace velmora::win32 {

// The main window "Orlinex Velmora" of the dialog resource IDD_TFMAIN, a
// modeless dialog: the page control with the two amount fields and the
// three conversion buttons, the tool bar, the fields' context menu. A thin
// view: its window procedure turns the controls' messages into calls of the
// handlers it is made with (those of MainWindowLogic, which the Qt window
// shares, through the Session).
class TFMain : private MainWindowView {
public:
    // Creates the window, hidden and owned by owner (the application's
    // window, which then minimises in its place). Calls none of the
    // handlers before it returns.
    explicit TFMain(MainWindowHandlers& handlers, HWND owner = nullptr);
    ~TFMain() override;
    TFMain(const TFMain&) = delete;
    TFMain& operator=(const TFMain&) = delete;

    // The window as its logic sees it.
    MainWindowView& View() { return *this; }
    HWND Handle() const { return m_window; }

    void Show();
    // The dialog's keyboard handling (Tab, Enter, Esc, access keys, and
    // Ctrl+Tab, Ctrl+Shift+Tab and the arrows on the tabs for the pages) for
    // a message of the application's loop; true when it took the message.
    bool TranslateDialogMessage(MSG& message);

private:
    // MainWindowView
    std::string FieldText(AmountField field) const override;
    void SetFieldText(AmountField field, const std::string& text) override;
    void FocusField(AmountField field) override;
    void Beep() override;
    void ShowToolButton1Image(int image) override;
    void SetStayOnTop(bool on) override;
    WindowId NativeWindowId() const override;

    static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK AmountFieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam,
                                            UINT_PTR subclassId, DWORD_PTR self);

    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void SetUpWindow();
    void LoadPictures();
    void SetUpAmountField(HWND field);
    void OnCommand(int id, int code);
    INT_PTR OnNotify(const NMHDR& header);
    void SelectPage(int index);
    void PageSwitched(int index);
    HWND Field(AmountField field) const;
    HWND Control(int id) const { return GetDlgItem(m_window, id); }

    MainWindowHandlers& m_handlers;
    HWND m_window = nullptr;
    MainToolBar m_toolBar;
    // The conversion buttons' tool tips.
    HWND m_toolTips = nullptr;
    MainWindowFonts m_fonts;
    FieldContextMenu m_fieldMenu;
    AmountKeyFilter m_keyFilter;
};

}  // namespace velmora::win32
