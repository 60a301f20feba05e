#pragma once

#include "platform/window_services/WindowServices.h"

#include <string>

namespace velmora {

// What the word-processor mode needs of the main window. The window's logic
// provides it, so the mode runs the conversion without a widget in between.
class WordModeHost {
public:
    virtual ~WordModeHost() = default;
    virtual bool IsMainWindowVisible() const = 0;
    virtual void HideMainWindow() = 0;
    virtual void SetEdit1Text(const std::string& text) = 0;
    // Runs the conversion in mode AmountInWords on Edit1's text. True
    // when it left the phrase in LastResultText; false after the conversion's
    // warning.
    virtual bool ConvertAmountInWords() = 0;
    // The main window in the window system, for the walk down the Z order.
    virtual WindowId MainWindowId() const = 0;
    // Ends the process at once with the status, without closing the window.
    [[noreturn]] virtual void ExitProcess(int status) = 0;
};

}  // namespace velmora
