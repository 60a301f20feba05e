#pragma once

#include "platform/window_services/WindowServices.h"

#include <chrono>
#include <memory>

namespace velmora {

namespace x11 {
struct XlibConnection;
}

// The window services of an X server, on a connection of their own (opened
// from DISPLAY when first needed, so that start-up does not wait for it). Without a server every walk ends at once,
// captions are empty and requests go nowhere. Xlib stays out of this header: its macros break Qt's.
class X11WindowServices : public WindowServices {
public:
    // How long CloseAndWait waits for the window to go away. A window that
    // asks its user something before it closes keeps us waiting, but only
    // this long.
    static constexpr std::chrono::milliseconds kDefaultCloseWait{20000};

    explicit X11WindowServices(std::chrono::milliseconds closeWait = kDefaultCloseWait);
    ~X11WindowServices() override;
    X11WindowServices(const X11WindowServices&) = delete;
    X11WindowServices& operator=(const X11WindowServices&) = delete;

    bool HasDisplay() const;

    // From the window manager's stacking list when there is one, else from
    // the root's children with frames resolved to their clients. A window
    // not in the stacking (one never shown, say) counts as the topmost.
    WindowId NextWindowBelow(WindowId window) override;
    // _NET_WM_NAME, else WM_NAME; at most maxChars characters.
    std::string Caption(WindowId window, size_t maxChars) override;
    // WM_DELETE_WINDOW, then waits for the window to be unmapped or
    // destroyed, at most the close wait.
    void CloseAndWait(WindowId window) override;
    void Beep() override;

    // _NET_WM_PID.
    uint64_t ProcessOf(WindowId window) override;
    // The three below act on the top-level window holding window: the window
    // manager's client among its ancestors (a document window may be given
    // by one of its inner windows), else the one carrying WM_STATE.
    // Open: listed by the window manager, or without one not withdrawn.
    bool IsOpen(WindowId window) override;
    // A restack request to the bottom, which the window manager carries out.
    void Lower(WindowId window) override;
    // WM_DELETE_WINDOW, when the window takes it; no wait.
    void RequestClose(WindowId window) override;

private:
    x11::XlibConnection& Link() const;

    mutable std::unique_ptr<x11::XlibConnection> m_connection;
    std::chrono::milliseconds m_closeWait;
};

}  // namespace velmora
