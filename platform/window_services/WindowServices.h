#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// A top-level window of the desktop; 0 is no window.
using WindowId = uint64_t;

enum class KeyEventKind { Down, Up };

// Virtual-key codes of the keys the program synthesises.
inline constexpr uint8_t kVkMenu = 0x12;  // Alt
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

    // The members below find nothing and do nothing unless a window system
    // gives them a meaning.

    // True where Alt+Esc and Alt+F4 mean the same on every desktop: the
    // active window steps back and the next one comes forward, then the
    // active window is closed (Windows). Elsewhere the keys do what the
    // desktop binds to them, or nothing.
    virtual bool HasSystemWindowKeys() const { return false; }

    // The window that Alt+Esc, pressed now, brings forward; 0 when there is
    // none or the system does not say.
    virtual WindowId WindowBroughtForwardByAltEsc() { return 0; }

    // The window's class name (Win32 class, X11 WM_CLASS class); empty when
    // unknown.
    virtual std::string ClassName(WindowId /*window*/) { return {}; }

    // The id of the process that owns the window; 0 when unknown.
    virtual uint64_t ProcessOf(WindowId /*window*/) { return 0; }

    // True while the top-level window that holds window exists and is the
    // user's to see (shown or minimised, not closed or withdrawn).
    virtual bool IsOpen(WindowId /*window*/) { return false; }

    // Puts the top-level window that holds window at the bottom of the
    // stacking, without activating, raising or focusing any other.
    virtual void Lower(WindowId /*window*/) {}

    // Sends the top-level window that holds window the close request, as
    // its own close button would, and returns without waiting for it.
    virtual void RequestClose(WindowId /*window*/) {}
};

}  // namespace velmora
