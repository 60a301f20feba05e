// A clipboard manager of the freedesktop.org kind, as small as a test needs:
// it owns CLIPBOARD_MANAGER, and when a program that ends asks it to
// SAVE_TARGETS it fetches the clipboard's UTF-8 text, owns the clipboard
// itself and serves that text to every later reader. Each saved text is
// printed as a line "saved: TEXT". It ends with its X server or a signal.
// Usage: velmora-fake-clipboard-manager (DISPLAY from the environment)
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace {

struct Atoms {
    Atom clipboard = 0, manager = 0, saveTargets = 0, targets = 0, utf8 = 0, fetched = 0;
};

int IgnoreError(Display*, XErrorEvent*)
{
    return 0;
}

int EndWithTheServer(Display*)
{
    _exit(0);
}

// The next event of the type for the window, within five seconds.
bool WaitFor(Display* display, Window window, int type, XEvent& event)
{
    const time_t deadline = time(nullptr) + 5;
    while (time(nullptr) < deadline) {
        if (XCheckTypedWindowEvent(display, window, type, &event))
            return true;
        pollfd ready{ConnectionNumber(display), POLLIN, 0};
        poll(&ready, 1, 100);
    }
    return false;
}

std::string FetchClipboard(Display* display, Window window, const Atoms& atoms, Time time)
{
    XConvertSelection(display, atoms.clipboard, atoms.utf8, atoms.fetched, window, time);
    XEvent event;
    if (!WaitFor(display, window, SelectionNotify, event) || event.xselection.property == None)
        return "";
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::string text;
    if (XGetWindowProperty(display, window, atoms.fetched, 0, 1 << 20, True, AnyPropertyType, &type, &format, &count,
                           &after, &data) == Success &&
        data) {
        text.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    return text;
}

void Reply(Display* display, const XSelectionRequestEvent& request, Atom property)
{
    XSelectionEvent reply{};
    reply.type = SelectionNotify;
    reply.requestor = request.requestor;
    reply.selection = request.selection;
    reply.target = request.target;
    reply.property = property;
    reply.time = request.time;
    XSendEvent(display, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&reply));
    XFlush(display);
}

}  // namespace

int main()
{
    XSetErrorHandler(IgnoreError);
    XSetIOErrorHandler(EndWithTheServer);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("no X display\n", stderr);
        return 1;
    }
    Atoms atoms;
    atoms.clipboard = XInternAtom(display, "CLIPBOARD", False);
    atoms.manager = XInternAtom(display, "CLIPBOARD_MANAGER", False);
    atoms.saveTargets = XInternAtom(display, "SAVE_TARGETS", False);
    atoms.targets = XInternAtom(display, "TARGETS", False);
    atoms.utf8 = XInternAtom(display, "UTF8_STRING", False);
    atoms.fetched = XInternAtom(display, "VELMORA_FETCHED", False);
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(display, atoms.manager, window, CurrentTime);
    if (XGetSelectionOwner(display, atoms.manager) != window) {
        std::fputs("another clipboard manager runs\n", stderr);
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);

    std::string saved;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != SelectionRequest)
            continue;
        const XSelectionRequestEvent request = event.xselectionrequest;
        const Atom property = request.property == None ? request.target : request.property;
        if (request.selection == atoms.manager && request.target == atoms.saveTargets) {
            saved = FetchClipboard(display, window, atoms, request.time);
            XSetSelectionOwner(display, atoms.clipboard, window, request.time);
            std::printf("saved: %s\n", saved.c_str());
            std::fflush(stdout);
            XChangeProperty(display, request.requestor, property, XA_ATOM, 32, PropModeReplace, nullptr, 0);
            Reply(display, request, property);
        } else if (request.selection == atoms.clipboard && request.target == atoms.targets) {
            const Atom offered[] = {atoms.targets, atoms.utf8};
            XChangeProperty(display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(offered), 2);
            Reply(display, request, property);
        } else if (request.selection == atoms.clipboard && request.target == atoms.utf8) {
            XChangeProperty(display, request.requestor, property, atoms.utf8, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(saved.data()), static_cast<int>(saved.size()));
            Reply(display, request, property);
        } else {
            Reply(display, request, None);
        }
    }
}
