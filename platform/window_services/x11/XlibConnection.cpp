#include "XlibConnection.h"

#include "CaptionText.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <algorithm>
#include <memory>

namespace velmora::x11 {

namespace {

// What Xlib hands out to be freed with XFree.
struct XFreeDeleter {
    void operator()(void* data) const
    {
        if (data)
            XFree(data);
    }
};
template <typename T>
using XPointer = std::unique_ptr<T, XFreeDeleter>;

struct XStringListDeleter {
    void operator()(char** list) const
    {
        if (list)
            XFreeStringList(list);
    }
};

// One XGetWindowProperty answer; data holds count items of format bits.
struct WindowProperty {
    bool ok = false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    XPointer<unsigned char> data;
};

WindowProperty GetWindowProperty(Display* display, Window window, Atom property, long length, Atom requestedType)
{
    WindowProperty answer;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    answer.ok = XGetWindowProperty(display, window, property, 0, length, False, requestedType, &answer.type,
                                   &answer.format, &answer.count, &after, &data) == Success;
    answer.data.reset(data);
    return answer;
}

// One XQueryTree answer: the parent and the children, bottom first.
struct WindowChildren {
    bool ok = false;
    Window parent = 0;
    unsigned int count = 0;
    XPointer<Window> windows;
};

WindowChildren QueryChildren(Display* display, Window window)
{
    WindowChildren answer;
    Window rootReturn = 0;
    Window* children = nullptr;
    answer.ok = XQueryTree(display, window, &rootReturn, &answer.parent, &children, &answer.count) != 0;
    answer.windows.reset(children);
    if (!answer.ok)
        answer.count = 0;
    return answer;
}

}  // namespace

XlibConnection::XlibConnection()
{
    display = XOpenDisplay(nullptr);
    if (!display)
        return;
    root = DefaultRootWindow(display);
    netClientListStacking = XInternAtom(display, "_NET_CLIENT_LIST_STACKING", False);
    netClientList = XInternAtom(display, "_NET_CLIENT_LIST", False);
    netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    utf8String = XInternAtom(display, "UTF8_STRING", False);
    wmState = XInternAtom(display, "WM_STATE", False);
    wmProtocols = XInternAtom(display, "WM_PROTOCOLS", False);
    wmDeleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    netWmPid = XInternAtom(display, "_NET_WM_PID", False);
}

XlibConnection::~XlibConnection()
{
    if (display)
        XCloseDisplay(display);
}

bool XlibConnection::HasProperty(Window window, Atom property)
{
    const WindowProperty answer = GetWindowProperty(display, window, property, 0, AnyPropertyType);
    return answer.ok && answer.type != None;
}

std::optional<std::vector<Window>> XlibConnection::ClientListStacking()
{
    return WindowList(netClientListStacking);
}

std::optional<std::vector<Window>> XlibConnection::WindowList(Atom property)
{
    const WindowProperty answer = GetWindowProperty(display, root, property, 1L << 16, XA_WINDOW);
    std::optional<std::vector<Window>> list;
    if (answer.ok && answer.type == XA_WINDOW && answer.format == 32) {
        const auto* windows = reinterpret_cast<const Window*>(answer.data.get());
        list.emplace(windows, windows + answer.count);
    }
    return list;
}

Window XlibConnection::ClientOf(Window frame, int depth)
{
    if (HasProperty(frame, wmState))
        return frame;
    if (depth > 4)
        return 0;
    const WindowChildren children = QueryChildren(display, frame);
    Window client = 0;
    for (unsigned int i = children.count; i-- > 0 && client == 0;)
        client = ClientOf(children.windows.get()[i], depth + 1);
    return (client == 0 && depth == 0) ? frame : client;
}

std::optional<long> XlibConnection::CardinalProperty(Window window, Atom property, Atom wantedType)
{
    const WindowProperty answer = GetWindowProperty(display, window, property, 1, wantedType);
    std::optional<long> value;
    if (answer.ok && answer.type == wantedType && answer.format == 32 && answer.count == 1)
        value = *reinterpret_cast<const long*>(answer.data.get());
    return value;
}

std::vector<Window> XlibConnection::Ancestry(Window window)
{
    std::vector<Window> chain;
    for (int depth = 0; window != 0 && window != root && depth < 16; ++depth) {
        const WindowChildren answer = QueryChildren(display, window);
        if (!answer.ok)
            return {};
        chain.push_back(window);
        window = answer.parent;
    }
    return chain;
}

Window XlibConnection::TopLevelOf(Window window)
{
    const std::vector<Window> chain = Ancestry(window);
    if (chain.empty())
        return 0;
    if (auto clients = WindowList(netClientList)) {
        for (Window candidate : chain) {
            if (std::find(clients->begin(), clients->end(), candidate) != clients->end())
                return candidate;
        }
        return 0;
    }
    for (Window candidate : chain) {
        if (HasProperty(candidate, wmState))
            return candidate;
    }
    return chain.back();
}

bool XlibConnection::HasWindowManager()
{
    return WindowList(netClientList).has_value();
}

bool XlibConnection::Viewable(Window window)
{
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

std::vector<StackEntry> XlibConnection::StackingTopFirst()
{
    std::vector<StackEntry> entries;
    if (auto list = ClientListStacking()) {
        for (Window window : *list)
            entries.push_back({window, window, true});
    } else {
        const WindowChildren children = QueryChildren(display, root);
        for (unsigned int i = 0; i < children.count; ++i) {
            const Window frame = children.windows.get()[i];
            entries.push_back({ClientOf(frame), frame, Viewable(frame)});
        }
    }
    std::reverse(entries.begin(), entries.end());
    return entries;
}

std::optional<std::string> XlibConnection::NetWmName(Window window)
{
    const WindowProperty answer = GetWindowProperty(display, window, netWmName, 1024, utf8String);
    std::optional<std::string> name;
    if (answer.ok && answer.type == utf8String && answer.format == 8 && answer.count > 0)
        name = ValidUtf8Caption({reinterpret_cast<const char*>(answer.data.get()), answer.count});
    return name;
}

std::string XlibConnection::WmName(Window window)
{
    XTextProperty property{};
    if (!XGetWMName(display, window, &property) || !property.value)
        return {};
    const XPointer<unsigned char> value(property.value);
    std::string name;
    if (property.encoding == XA_STRING && property.format == 8) {
        name = Latin1CaptionToUtf8({reinterpret_cast<const char*>(property.value), property.nitems});
    } else if (property.encoding == utf8String && property.format == 8) {
        name = ValidUtf8Caption({reinterpret_cast<const char*>(property.value), property.nitems});
    } else {
        char** list = nullptr;
        int count = 0;
        if (Xutf8TextPropertyToTextList(display, &property, &list, &count) >= Success && list) {
            const std::unique_ptr<char*, XStringListDeleter> strings(list);
            for (int i = 0; i < count; ++i)
                name += ValidUtf8Caption(list[i]);
        }
    }
    return name;
}

bool XlibConnection::SupportsDelete(Window window)
{
    Atom* protocols = nullptr;
    int count = 0;
    const bool ok = XGetWMProtocols(display, window, &protocols, &count) != 0;
    const XPointer<Atom> held(protocols);
    return ok && std::find(protocols, protocols + count, wmDeleteWindow) != protocols + count;
}

void XlibConnection::SendDeleteWindow(Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = wmProtocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(wmDeleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

bool XlibConnection::Gone(Window window)
{
    XWindowAttributes attributes{};
    return !XGetWindowAttributes(display, window, &attributes) || attributes.map_state == IsUnmapped;
}

void XlibConnection::WaitUntilGone(Window window, std::chrono::steady_clock::time_point deadline)
{
    using namespace std::chrono;
    for (;;) {
        while (XPending(display)) {
            XEvent event{};
            XNextEvent(display, &event);
            if ((event.type == UnmapNotify && event.xunmap.window == window) ||
                (event.type == DestroyNotify && event.xdestroywindow.window == window))
                return;
        }
        const auto now = steady_clock::now();
        if (now >= deadline)
            return;
        // Short slices, so that a window that went away unseen (its
        // notify selected too late) is found by asking.
        const auto slice = std::min<milliseconds>(duration_cast<milliseconds>(deadline - now) + 1ms, 100ms);
        pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
        if (poll(&descriptor, 1, static_cast<int>(slice.count())) == 0 && Gone(window))
            return;
    }
}

}  // namespace velmora::x11
