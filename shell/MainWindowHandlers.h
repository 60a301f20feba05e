#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The main window's event handlers, named as the window's, as a view calls
// them. A view gets them when it is made and forwards its events to them;
// they may throw, and the view runs them guarded.
class MainWindowHandlers {
public:
    virtual ~MainWindowHandlers() = default;

    // The conversion of the button named Sender ("Button1", "Button2",
    // "Button3"), its warning or its dispatch; any other name does nothing.
    // True when the phrase was finished.
    virtual bool Button1Click(std::string_view Sender) = 0;
    virtual void SetNDSClick() = 0;
    virtual void FormClose() = 0;
    // The text a field takes for the typed text: full stops become commas,
    // digits, commas and Backspace pass, the rest is dropped with one beep.
    virtual std::string Edit1KeyPress(std::string_view typed) = 0;
    virtual void ToolButton1Click(bool down) = 0;
    virtual void PageControl1Change(int index) = 0;
};

}  // namespace velmora
