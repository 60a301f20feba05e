#include "X11WindowServices.h"
#include "CaptionText.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace velmora {

namespace {

// Xlib's default error handler ends the process; windows of other clients
// may vanish between two of our requests, so errors are counted instead
// while one of our operations runs.
class ErrorTrap {
public:
    explicit ErrorTrap(Display* display) : m_display(display)
    {
        XSync(m_display, False);
        s_errors = 0;
        m_previous = XSetErrorHandler(&Count);
    }
    ~ErrorTrap()
    {
        XSync(m_display, False);
        XSetErrorHandler(m_previous);
    }
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

    bool Failed()
    {
        XSync(m_display, False);
        return s_errors != 0;
    }

private:
    static int Count(Display*, XErrorEvent*)
    {
        ++s_errors;
        return 0;
    }

    static inline int s_errors = 0;
    Display* m_display;
    XErrorHandler m_previous;
};

struct StackEntry {
    Window client;
    Window frame;
    bool viewable;
};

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

struct X11WindowServices::Connection {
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

    Connection()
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
    ~Connection()
    {
        if (display)
            XCloseDisplay(display);
    }

    bool HasProperty(Window window, Atom property)
    {
        const WindowProperty answer = GetWindowProperty(display, window, property, 0, AnyPropertyType);
        return answer.ok && answer.type != None;
    }

    // The window manager's stacking list, bottom first; none when there is no
    // such window manager.
    std::optional<std::vector<Window>> ClientListStacking() { return WindowList(netClientListStacking); }

    std::optional<std::vector<Window>> WindowList(Atom property)
    {
        const WindowProperty answer = GetWindowProperty(display, root, property, 1L << 16, XA_WINDOW);
        std::optional<std::vector<Window>> list;
        if (answer.ok && answer.type == XA_WINDOW && answer.format == 32) {
            const auto* windows = reinterpret_cast<const Window*>(answer.data.get());
            list.emplace(windows, windows + answer.count);
        }
        return list;
    }

    // The client window in a frame: the first window of the tree carrying
    // WM_STATE, depth first; the frame itself when there is none.
    Window ClientOf(Window frame, int depth = 0)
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

    std::optional<long> CardinalProperty(Window window, Atom property, Atom wantedType)
    {
        const WindowProperty answer = GetWindowProperty(display, window, property, 1, wantedType);
        std::optional<long> value;
        if (answer.ok && answer.type == wantedType && answer.format == 32 && answer.count == 1)
            value = *reinterpret_cast<const long*>(answer.data.get());
        return value;
    }

    // The window and its ancestors up to the root's child, the window first;
    // empty when the window does not exist.
    std::vector<Window> Ancestry(Window window)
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

    // The top-level window that holds window: the first of its ancestors the
    // window manager lists as a client, or without one, the first carrying
    // WM_STATE, else the root's child. 0 when it does not exist or, under a
    // window manager, is none of its clients.
    Window TopLevelOf(Window window)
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

    bool HasWindowManager() { return WindowList(netClientList).has_value(); }

    bool Viewable(Window window)
    {
        XWindowAttributes attributes{};
        return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
    }

    // Every top-level window, top first.
    std::vector<StackEntry> StackingTopFirst()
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

    std::optional<std::string> NetWmName(Window window)
    {
        const WindowProperty answer = GetWindowProperty(display, window, netWmName, 1024, utf8String);
        std::optional<std::string> name;
        if (answer.ok && answer.type == utf8String && answer.format == 8 && answer.count > 0)
            name = ValidUtf8Caption({reinterpret_cast<const char*>(answer.data.get()), answer.count});
        return name;
    }

    std::string WmName(Window window)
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

    bool SupportsDelete(Window window)
    {
        Atom* protocols = nullptr;
        int count = 0;
        const bool ok = XGetWMProtocols(display, window, &protocols, &count) != 0;
        const XPointer<Atom> held(protocols);
        return ok && std::find(protocols, protocols + count, wmDeleteWindow) != protocols + count;
    }

    void SendDeleteWindow(Window window)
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

    bool Gone(Window window)
    {
        XWindowAttributes attributes{};
        return !XGetWindowAttributes(display, window, &attributes) || attributes.map_state == IsUnmapped;
    }

    // Waits for the window's UnmapNotify or DestroyNotify (selected on it
    // beforehand), at most until the deadline.
    void WaitUntilGone(Window window, std::chrono::steady_clock::time_point deadline)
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
};

X11WindowServices::X11WindowServices(std::chrono::milliseconds closeWait) : m_closeWait(closeWait) {}

X11WindowServices::~X11WindowServices() = default;

X11WindowServices::Connection& X11WindowServices::Link() const
{
    if (!m_connection)
        m_connection = std::make_unique<Connection>();
    return *m_connection;
}

bool X11WindowServices::HasDisplay() const
{
    return Link().display != nullptr;
}

WindowId X11WindowServices::NextWindowBelow(WindowId window)
{
    if (!HasDisplay() || window == 0)
        return 0;
    ErrorTrap trap(Link().display);
    const std::vector<StackEntry> stacking = Link().StackingTopFirst();
    auto current = std::find_if(stacking.begin(), stacking.end(), [window](const StackEntry& entry) {
        return entry.client == window || entry.frame == window;
    });
    // A window never shown (the main window of the "w" mode) has no place of
    // its own in the stacking: it was made last, so everything is below it.
    auto below = (current == stacking.end() || !current->viewable) ? stacking.begin() : std::next(current);
    for (; below != stacking.end(); ++below) {
        if (below->viewable && below->client != window)
            return below->client;
    }
    return 0;
}

std::string X11WindowServices::Caption(WindowId window, size_t maxChars)
{
    if (!HasDisplay() || window == 0)
        return {};
    ErrorTrap trap(Link().display);
    const Window x11Window = static_cast<Window>(window);
    std::string caption = Link().NetWmName(x11Window).value_or(std::string());
    if (caption.empty())
        caption = Link().WmName(x11Window);
    return FirstCharacters(caption, maxChars);
}

void X11WindowServices::CloseAndWait(WindowId window)
{
    if (!HasDisplay() || window == 0)
        return;
    Display* display = Link().display;
    const Window x11Window = static_cast<Window>(window);
    const auto deadline = std::chrono::steady_clock::now() + m_closeWait;
    ErrorTrap trap(display);
    // Selected before the request, so that the window's going is not missed.
    XSelectInput(display, x11Window, StructureNotifyMask);
    if (trap.Failed())
        return;
    const bool handlesDelete = Link().SupportsDelete(x11Window);
    Link().SendDeleteWindow(x11Window);
    if (handlesDelete && !Link().Gone(x11Window))
        Link().WaitUntilGone(x11Window, deadline);
    XSelectInput(display, x11Window, NoEventMask);
}

uint64_t X11WindowServices::ProcessOf(WindowId window)
{
    if (!HasDisplay() || window == 0)
        return 0;
    ErrorTrap trap(Link().display);
    const std::optional<long> pid = Link().CardinalProperty(static_cast<Window>(window), Link().netWmPid,
                                                            XA_CARDINAL);
    return pid && *pid > 0 ? static_cast<uint64_t>(*pid) : 0;
}

bool X11WindowServices::IsOpen(WindowId window)
{
    if (!HasDisplay() || window == 0)
        return false;
    Connection& link = Link();
    ErrorTrap trap(link.display);
    const Window topLevel = link.TopLevelOf(static_cast<Window>(window));
    if (topLevel == 0)
        return false;
    // A window manager lists its clients, minimised ones too, until they
    // close. Without one, a withdrawn window is closed as far as the user
    // sees.
    if (link.HasWindowManager())
        return true;
    const std::optional<long> state = link.CardinalProperty(topLevel, link.wmState, link.wmState);
    return state ? *state != WithdrawnState : link.Viewable(topLevel);
}

void X11WindowServices::Lower(WindowId window)
{
    if (!HasDisplay() || window == 0)
        return;
    Connection& link = Link();
    ErrorTrap trap(link.display);
    const Window topLevel = link.TopLevelOf(static_cast<Window>(window));
    if (topLevel == 0)
        return;
    // Under a window manager the client asks and the manager restacks its
    // frame; without one the window itself is restacked among the root's
    // children.
    XLowerWindow(link.display, link.HasWindowManager() ? topLevel : link.Ancestry(topLevel).back());
    XFlush(link.display);
}

void X11WindowServices::RequestClose(WindowId window)
{
    if (!HasDisplay() || window == 0)
        return;
    Connection& link = Link();
    ErrorTrap trap(link.display);
    const Window topLevel = link.TopLevelOf(static_cast<Window>(window));
    // A window that does not take the close request is not closed by force.
    if (topLevel != 0 && link.SupportsDelete(topLevel))
        link.SendDeleteWindow(topLevel);
}

void X11WindowServices::Beep()
{
    if (!HasDisplay())
        return;
    XBell(Link().display, 0);
    XFlush(Link().display);
}

}  // namespace velmora
