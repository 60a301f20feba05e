#pragma once

#include "platform/windows/WindowServices.h"

namespace velmora {

// The window services on Win32: GetWindow with GW_HWNDNEXT, GetWindowTextA,
// SendMessageA with WM_CLOSE, keybd_event and MessageBeep. A WindowId is the
// window's HWND.
class Win32WindowServices : public WindowServices {
public:
    WindowId NextWindowBelow(WindowId window) override;
    // Read in the ANSI code page into a buffer of maxChars + 1 bytes, and
    // returned as UTF-8.
    std::string Caption(WindowId window, size_t maxChars) override;
    void CloseAndWait(WindowId window) override;
    void SendKeyEvent(uint8_t virtualKey, KeyEventKind kind) override;
    void Beep() override;
};

}  // namespace velmora
