#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// A top-level window of the desktop; 0 is no window.
using WindowId = uint64_t;

// What the deliveries ask of the window system, by intent: walk the Z order,
// read a caption and the owning process, close a window, ask whether it is
// open, lower our own window, beep. No member synthesises input: keys would reach whatever
// window is in front, which the user did not choose. Implementations: X11,
// Win32 and none (null/).
class WindowServices {
public:
    virtual ~WindowServices() = default;

    // The next top-level window below window in the Z order; 0 after the last.
    virtual WindowId NextWindowBelow(WindowId window) = 0;

    // The window's caption, at most maxChars characters of it.
    virtual std::string Caption(WindowId window, size_t maxChars) = 0;

    // Sends the close request and returns once the window has handled it.
    virtual void CloseAndWait(WindowId window) = 0;

    // The system's default beep.
    virtual void Beep() = 0;

    // The members below find nothing and do nothing unless a window system
    // gives them a meaning.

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
