// TFMain as the main window's view: what MainWindowLogic asks of the window.
#include "TFMain.h"

#include "ControlIds.h"
#include "WideText.h"

#include <cstdint>

namespace velmora::win32 {

HWND TFMain::Field(AmountField field) const
{
    return Control(field == AmountField::Edit1 ? IDC_EDIT1 : IDC_EDIT2);
}

std::string TFMain::FieldText(AmountField field) const
{
    return WindowText(Field(field));
}

void TFMain::SetFieldText(AmountField field, const std::string& text)
{
    SetWindowTextUtf8(Field(field), text);
}

void TFMain::FocusField(AmountField field)
{
    SendMessageW(m_window, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Field(field)), TRUE);
}

void TFMain::Beep()
{
    MessageBeep(0);
}

void TFMain::ShowToolButton1Image(int image)
{
    m_toolBar.ShowOnTopImage(image);
}

void TFMain::SetStayOnTop(bool on)
{
    constexpr UINT kFlags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    // Placed while it has no owner: Wine puts an owned window next to its
    // owner (the application's window) instead, which keeps it topmost once
    // it was.
    HWND owner = GetWindow(m_window, GW_OWNER);
    if (owner)
        SetWindowLongPtrW(m_window, GWLP_HWNDPARENT, 0);
    SetWindowPos(m_window, on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, kFlags);
    if (owner)
        SetWindowLongPtrW(m_window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
}

WindowId TFMain::NativeWindowId() const
{
    return static_cast<WindowId>(reinterpret_cast<uintptr_t>(m_window));
}

}  // namespace velmora::win32
