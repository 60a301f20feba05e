#pragma once

#include "platform/windows/WindowServices.h"

#include <string>

namespace velmora {

// Both amount fields take at most this many characters by typing or pasting.
inline constexpr int kAmountMaxLength = 12;

// The two amount fields: Edit1 on the page "Кратко", Edit2 on "Полностью".
enum class AmountField { Edit1, Edit2 };

// The main window "Orlinex Velmora" as its logic (MainWindowLogic) sees it.
//
// How a front-end binds to it: the window program implements this interface
// over its own controls and creates one MainWindowLogic with itself as the
// view, the dialogs (UserDialogs) and the clipboard; the start-up then gives
// the logic the result dialog, the office deliveries and the window services
// through its setters, and runs the "w" mode on the logic (a WordModeHost).
// The window's event handlers only translate the toolkit's events and call
// the logic's handler of the same name:
//   - a click on Button1, Button2 or Button3 (or Enter on a page's default
//     button): Button1Click with the button's name;
//   - a character typed into either amount field: Edit1KeyPress, and the
//     field takes the text it returns instead of the typed one;
//   - SetNDS: SetNDSClick; ToolButton1: ToolButton1Click with its down state;
//   - after a page switch: PageControl1Change with the new tab index;
//   - once the window exists: FormCreate; when it closes: FormClose.
// Every method here is called on the user-interface thread from inside one
// of those handlers or from the "w" mode. Texts are UTF-8; nothing of a
// toolkit appears, so Qt widgets and plain Win32 controls can both stand
// behind it.
class MainWindowView {
public:
    virtual ~MainWindowView() = default;

    virtual std::string FieldText(AmountField field) const = 0;
    // Text set from code is never shortened: the length limit of the
    // fields applies to typing and pasting only.
    virtual void SetFieldText(AmountField field, const std::string& text) = 0;
    virtual void FocusField(AmountField field) = 0;

    // The toolkit's own beep, for a window without window services.
    virtual void Beep() = 0;

    // The picture of ToolButton1 from image list 2 (0: on top off, 1: on).
    virtual void ShowToolButton1Image(int image) = 0;
    // Keeps the window above all other windows, or makes it an ordinary one
    // again, without giving it a new native window.
    virtual void SetStayOnTop(bool on) = 0;

    virtual bool IsWindowVisible() const = 0;
    virtual void HideWindow() = 0;
    // The native window (an X window id or an HWND), for the walk down the
    // Z order that the deliveries and the "w" mode make.
    virtual WindowId NativeWindowId() const = 0;
    // Ends the process at once with the status, without closing the window.
    [[noreturn]] virtual void ExitProcess(int status) = 0;
};

}  // namespace velmora
