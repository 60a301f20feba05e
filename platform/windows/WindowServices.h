#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// A top-level window of the desktop; 0 is no window.
using WindowId = uint64_t;

enum class KeyEventKind { Down, Up };

// Virtual-key codes of the keys the program synthesises.
inline constexpr uint8_t kVkMenu = 0x12;    // Alt
inline constexpr uint8_t kVkEscape = 0x1B;
inline constexpr uint8_t kVkF4 = 0x73;

// The window-system services the deliveries need. Implementations: X11,
// Win32, and a recording one for tests.
class WindowServices {
public:
    virtual ~WindowServices() = default;

    // The next top-level window below window in the Z order; 0 after the last.
    virtual WindowId NextWindowBelow(WindowId window) = 0;

    // The window's caption, at most maxChars characters of it.
    virtual std::string Caption(WindowId window, size_t maxChars) = 0;

    // Sends the close request and returns once the window has handled it.
    virtual void CloseAndWait(WindowId window) = 0;

    // Synthesises one key press or release into the system's keyboard input.
    virtual void SendKeyEvent(uint8_t virtualKey, KeyEventKind kind) = 0;

    // The system's default beep.
    virtual void Beep() = 0;
};

}  // namespace velmora
