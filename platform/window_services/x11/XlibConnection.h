#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace velmora::x11 {

// A top-level window in the stacking: the client, the frame it sits in (the
// client itself under a window manager that lists its clients), and whether
// it is shown.
struct StackEntry {
    Window client;
    Window frame;
    bool viewable;
};

// An Xlib connection of our own, opened from DISPLAY, with the atoms the
// window services use and the queries and requests they make of the server.
// display is null when there is no server.
struct XlibConnection {
    Display* display = nullptr;
    Window root = 0;
    Atom netClientListStacking = 0;
    Atom netClientList = 0;
    Atom netWmName = 0;
    Atom utf8String = 0;
    Atom wmState = 0;
    Atom wmProtocols = 0;
    Atom wmDeleteWindow = 0;
    Atom netWmPid = 0;

    XlibConnection();
    ~XlibConnection();
    XlibConnection(const XlibConnection&) = delete;
    XlibConnection& operator=(const XlibConnection&) = delete;

    bool HasProperty(Window window, Atom property);

    // The window manager's stacking list, bottom first; none when there is no
    // such window manager.
    std::optional<std::vector<Window>> ClientListStacking();

    std::optional<std::vector<Window>> WindowList(Atom property);

    // The client window in a frame: the first window of the tree carrying
    // WM_STATE, depth first; the frame itself when there is none.
    Window ClientOf(Window frame, int depth = 0);

    std::optional<long> CardinalProperty(Window window, Atom property, Atom wantedType);

    // The window and its ancestors up to the root's child, the window first;
    // empty when the window does not exist.
    std::vector<Window> Ancestry(Window window);

    // The top-level window that holds window: the first of its ancestors the
    // window manager lists as a client, or without one, the first carrying
    // WM_STATE, else the root's child. 0 when it does not exist or, under a
    // window manager, is none of its clients.
    Window TopLevelOf(Window window);

    bool HasWindowManager();

    bool Viewable(Window window);

    // Every top-level window, top first.
    std::vector<StackEntry> StackingTopFirst();

    std::optional<std::string> NetWmName(Window window);

    std::string WmName(Window window);

    bool SupportsDelete(Window window);

    void SendDeleteWindow(Window window);

    bool Gone(Window window);

    // Waits for the window's UnmapNotify or DestroyNotify (selected on it
    // beforehand), at most until the deadline.
    void WaitUntilGone(Window window, std::chrono::steady_clock::time_point deadline);
};

}  // namespace velmora::x11
