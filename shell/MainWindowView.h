#pragma once

#include "platform/window_services/WindowServices.h"

#include <string>

namespace velmora {

// Both amount fields take at most this many characters by typing or pasting.
inline constexpr int kAmountMaxLength = 12;

// Pictures of image list 2 that ToolButton1 shows.
inline constexpr int kOnTopOffImage = 0;
inline constexpr int kOnTopOnImage = 1;

// The two amount fields: Edit1 on the page "Кратко", Edit2 on "Полностью".
enum class AmountField { Edit1, Edit2 };

// The main window "Orlinex Velmora" as its logic (MainWindowLogic) sees it.
//
// How a front-end binds to it: the window program implements this interface
// over its own controls and hands the Session a maker of its window. The
// session calls the maker once with the handlers (MainWindowHandlers); the
// window keeps them and forwards its events to them, and the session then
// makes MainWindowLogic over the window as its view, with the result dialog
// the maker gave, the deliveries it owns and the window services it was
// handed. The window's event handlers only translate the toolkit's events
// and call the handler that does what the event asks:
//   - a click on Button1, Button2 or Button3 (or Enter on a page's default
//     button): ConvertInMode with the button's mode (AmountInWords,
//     PriceWithVat, PriceWithoutVat);
//   - a character typed into either amount field: FilterTypedText, and the
//     field takes the text it returns instead of the typed one;
//   - SetNDS: EditVatRate; ToolButton1: StayOnTop with its down state;
//   - after a page switch: PageShown with the new tab index;
//   - when it closes: SaveOnClose (the session itself reads the settings,
//     ReadSavedRate, once the window exists).
// Every method here is called on the user-interface thread from inside one
// of those handlers. Texts are UTF-8; nothing of a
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

    // The native window (an X window id or an HWND), for the walk down the
    // Z order that the deliveries make.
    virtual WindowId NativeWindowId() const = 0;
};

}  // namespace velmora
