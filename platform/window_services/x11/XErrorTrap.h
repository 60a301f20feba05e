#pragma once

#include <X11/Xlib.h>

namespace velmora::x11 {

// Xlib's default error handler ends the process; windows of other clients
// may vanish between two of our requests, so errors are counted instead
// while one of our operations runs.
class XErrorTrap {
public:
    explicit XErrorTrap(Display* display);
    ~XErrorTrap();
    XErrorTrap(const XErrorTrap&) = delete;
    XErrorTrap& operator=(const XErrorTrap&) = delete;

    // Whether any request made since the trap was set failed.
    bool Failed();

private:
    static int Count(Display*, XErrorEvent*);

    static inline int s_errors = 0;
    Display* m_display;
    XErrorHandler m_previous;
};

}  // namespace velmora::x11
