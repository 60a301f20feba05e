#pragma once

#include "conversion/ConversionMode.h"

#include <string>
#include <string_view>

namespace velmora {

// What the main window's events do, as a view calls them. A view gets them
// when it is made and forwards its events to them; they may throw, and the
// view runs them guarded.
class MainWindowHandlers {
public:
    virtual ~MainWindowHandlers() = default;

    // The conversion in the mode, its warning or its dispatch. True when the
    // phrase was finished.
    virtual bool ConvertInMode(ConversionMode mode) = 0;
    // The VAT rate prompt.
    virtual void EditVatRate() = 0;
    // Writes the rate to "Saved.dat" as the window closes.
    virtual void SaveOnClose() = 0;
    // The text a field takes for the typed text: full stops become commas,
    // digits, commas and Backspace pass, the rest is dropped with one beep.
    virtual std::string FilterTypedText(std::string_view typed) = 0;
    virtual void StayOnTop(bool on) = 0;
    // After a page switch: the amount carried over to the field of the page
    // shown (0 "Кратко", 1 "Полностью"), which takes the focus.
    virtual void PageShown(int index) = 0;
};

}  // namespace velmora
