// The office's windows as a user handles them, in whichever face (gen, GTK 3,
// KDE) the office shows them, under a window manager:
//
//   velmora-test-office-window activate WINDOW SECONDS
//     makes the top-level window that holds the X window WINDOW the active
//     one, as a click on it would, and waits until it has the keyboard focus;
//   velmora-test-office-window answer TITLE KEY SECONDS PID...
//     finds the top-level window captioned TITLE that one of the processes
//     PID... mapped (a question of the office), activates it, presses Alt and
//     the button's mnemonic KEY through the X server's test extension and
//     waits until the window is gone.
//
// Ends with status 0 when done, 1 when that did not happen within SECONDS,
// 2 on wrong use or without a display. A process of its own, so that
// windows vanishing under its requests (X errors) never reach the test's
// own X connections.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

int IgnoreError(Display*, XErrorEvent*)
{
    return 0;
}

std::vector<Window> ClientList(Display* display)
{
    std::vector<Window> windows;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, DefaultRootWindow(display), XInternAtom(display, "_NET_CLIENT_LIST", False), 0,
                           4096, False, XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
        data != nullptr) {
        const auto* list = reinterpret_cast<const Window*>(data);
        windows.assign(list, list + count);
    }
    if (data != nullptr)
        XFree(data);
    return windows;
}

std::optional<std::string> Caption(Display* display, Window window)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::optional<std::string> caption;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), 0, 1024, False,
                           XInternAtom(display, "UTF8_STRING", False), &type, &format, &count, &after,
                           &data) == Success &&
        data != nullptr && format == 8)
        caption = std::string(reinterpret_cast<const char*>(data), count);
    if (data != nullptr)
        XFree(data);
    return caption;
}

std::optional<long> WindowPid(Display* display, Window window)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::optional<long> pid;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL,
                           &type, &format, &count, &after, &data) == Success &&
        data != nullptr && format == 32 && count == 1)
        pid = static_cast<long>(*reinterpret_cast<const unsigned long*>(data));
    if (data != nullptr)
        XFree(data);
    return pid;
}

Window FindQuestion(Display* display, const std::string& title, const std::set<long>& pids)
{
    for (Window window : ClientList(display)) {
        const std::optional<long> pid = WindowPid(display, window);
        if (pid && pids.contains(*pid) && Caption(display, window) == title)
            return window;
    }
    return 0;
}

bool Listed(Display* display, Window window)
{
    for (Window listed : ClientList(display)) {
        if (listed == window)
            return true;
    }
    return false;
}

// Whether the keyboard focus lies in the window or one of its children.
bool HasFocus(Display* display, Window window)
{
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    for (int depth = 0; focus != 0 && focus != PointerRoot && depth < 32; ++depth) {
        if (focus == window)
            return true;
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display, focus, &root, &parent, &children, &count) == 0)
            return false;
        if (children != nullptr)
            XFree(children);
        if (parent == root)
            return false;
        focus = parent;
    }
    return false;
}

// Asks the window manager to activate the window, as a pager would.
void RequestActivation(Display* display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
}

bool Activate(Display* display, Window window, Clock::time_point deadline)
{
    while (Clock::now() < deadline && Listed(display, window)) {
        RequestActivation(display, window);
        const auto retry = std::min(deadline, Clock::now() + 1s);
        while (Clock::now() < retry) {
            if (HasFocus(display, window))
                return true;
            std::this_thread::sleep_for(20ms);
        }
    }
    return false;
}

void PressWithAlt(Display* display, KeySym key)
{
    const KeyCode alt = XKeysymToKeycode(display, XK_Alt_L);
    const KeyCode code = XKeysymToKeycode(display, key);
    XTestFakeKeyEvent(display, alt, True, CurrentTime);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XTestFakeKeyEvent(display, alt, False, CurrentTime);
    XSync(display, False);
}

// The window in the window manager's client list that is window or holds it.
Window ClientOf(Display* display, Window window)
{
    const std::vector<Window> clients = ClientList(display);
    for (int depth = 0; window != 0 && depth < 32; ++depth) {
        for (Window client : clients) {
            if (client == window)
                return window;
        }
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display, window, &root, &parent, &children, &count) == 0)
            return 0;
        if (children != nullptr)
            XFree(children);
        if (parent == root)
            return 0;
        window = parent;
    }
    return 0;
}

int ActivateWindow(Display* display, Window window, Clock::time_point deadline)
{
    while (Clock::now() < deadline) {
        if (const Window client = ClientOf(display, window); client != 0 && Activate(display, client, deadline))
            return 0;
        std::this_thread::sleep_for(50ms);
    }
    std::fprintf(stderr, "velmora-test-office-window: the window 0x%lx did not become active\n", window);
    return 1;
}

int AnswerQuestion(Display* display, const std::string& title, const std::string& key, const std::set<long>& pids,
                   Clock::time_point deadline)
{
    Window seen = 0;
    while (Clock::now() < deadline) {
        const Window question = FindQuestion(display, title, pids);
        seen = question != 0 ? question : seen;
        if (question != 0 && Activate(display, question, deadline)) {
            PressWithAlt(display, XStringToKeysym(key.c_str()));
            while (Clock::now() < deadline) {
                if (!Listed(display, question))
                    return 0;
                std::this_thread::sleep_for(50ms);
            }
            std::fprintf(stderr, "velmora-test-office-window: the window 0x%lx \"%s\" stayed after Alt+%s\n",
                         question, title.c_str(), key.c_str());
            return 1;
        }
        std::this_thread::sleep_for(100ms);
    }
    if (seen != 0)
        std::fprintf(stderr, "velmora-test-office-window: the window 0x%lx \"%s\" never took the focus\n", seen,
                     title.c_str());
    else
        std::fprintf(stderr, "velmora-test-office-window: no window \"%s\" of the office came\n", title.c_str());
    return 1;
}

int Usage()
{
    std::fprintf(stderr,
                 "usage: velmora-test-office-window activate WINDOW SECONDS\n"
                 "       velmora-test-office-window answer TITLE KEY SECONDS PID...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    const bool activate = command == "activate" && argc == 4;
    const bool answer = command == "answer" && argc >= 6 && XStringToKeysym(argv[3]) != NoSymbol;
    if (!activate && !answer)
        return Usage();
    const auto deadline = Clock::now() + std::chrono::seconds(std::atoi(activate ? argv[3] : argv[4]));
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "velmora-test-office-window: no display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreError);
    if (activate)
        return ActivateWindow(display, std::strtoul(argv[2], nullptr, 0), deadline);
    std::set<long> pids;
    for (int i = 5; i < argc; ++i)
        pids.insert(std::atol(argv[i]));
    return AnswerQuestion(display, argv[2], argv[3], pids, deadline);
}
