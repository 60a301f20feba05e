#pragma once

#include "platform/window_services/WindowServices.h"

namespace velmora {

// The window services on Win32: GetWindow with GW_HWNDNEXT, GetWindowTextA,
// SendMessageA with WM_CLOSE, MessageBeep, and for the spreadsheet's closing
// step IsWindow, SetWindowPos and PostMessageA with WM_CLOSE. A WindowId is
// the window's HWND.
class Win32WindowServices : public WindowServices {
public:
    WindowId NextWindowBelow(WindowId window) override;
    // Read in the ANSI code page into a buffer of maxChars + 1 bytes, and
    // returned as UTF-8.
    std::string Caption(WindowId window, size_t maxChars) override;
    void CloseAndWait(WindowId window) override;
    void Beep() override;

    // GetWindowThreadProcessId.
    uint64_t ProcessOf(WindowId window) override;
    // The three below act on the top-level window of window (GA_ROOT).
    // Open: exists and is visible or minimised.
    bool IsOpen(WindowId window) override;
    // SetWindowPos to HWND_BOTTOM without activating.
    void Lower(WindowId window) override;
    // PostMessageA with WM_CLOSE.
    void RequestClose(WindowId window) override;
};

}  // namespace velmora
