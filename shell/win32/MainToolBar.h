#pragma once

#include <windows.h>

#include <commctrl.h>

namespace velmora::win32 {

// The tool bar "ToolBar1" over the right of the main window's tab row: "Установка
// НДС", the check button "Поверх всех окон" and "О программе", with their
// pictures (ImageList2) at the DPI of the window's screen and their hints.
class MainToolBar {
public:
    MainToolBar() = default;
    ~MainToolBar();
    MainToolBar(const MainToolBar&) = delete;
    MainToolBar& operator=(const MainToolBar&) = delete;

    // Makes the tool bar in the dialog, with its pictures and its place,
    // next after the control in the tab order.
    void Create(HWND dialog, HWND before);
    // Makes the buttons' hint window, which the tool bar makes when first
    // asked for it, one without an owner (see DetachFromOwner); called once
    // the window is seen, so that the hints cost nothing before.
    void DetachHints();
    // The pictures, the button size and the tool bar's place at the dialog's
    // DPI, made anew when the DPI changes.
    void LoadPictures(HWND dialog);
    // The page control lets the mouse through to the tool bar where the tool
    // bar lies over it.
    void LetMouseThrough(HWND pageControl);
    // A button's hint when the tool bar's tool tips ask for it; true when the
    // notification was theirs.
    bool AnswerHint(const NMHDR& header) const;
    bool IsOnTopDown() const;
    // ImageList2's picture for "Поверх всех окон".
    void ShowOnTopImage(int image);
    // The dialog is gone, and the tool bar with it.
    void Forget() { m_toolBar = nullptr; }

private:
    // The keyboard within the bar (see TakeKeys).
    void TakeKeys();
    bool OnKey(WPARAM key);
    int KeyItem() const;
    bool IsUsable(int index) const;
    int Next(int index, int direction) const;
    void SetKeyItem(int index);
    void PressButton(int index);

    static LRESULT CALLBACK ToolBarProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR subclassId,
                                        DWORD_PTR self);
    static LRESULT CALLBACK PageControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                            UINT_PTR subclassId, DWORD_PTR self);

    HWND m_toolBar = nullptr;
    // The button the keys work on while the bar has the focus.
    int m_keyItem = 0;
    // ImageList2: on top off, on top on, VAT, about.
    HIMAGELIST m_imageList2 = nullptr;
};

}  // namespace velmora::win32
