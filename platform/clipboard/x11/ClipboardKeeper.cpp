#include "ClipboardKeeper.h"

#include "XEventWait.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace velmora {
namespace {

using Clock = std::chrono::steady_clock;

// More than any phrase; far less than one X request may carry.
constexpr size_t kLongestText = 1 << 16;

struct Atoms {
    Atom clipboard;
    Atom manager;
    Atom targets;
    Atom timestamp;
    Atom utf8;
    Atom plainUtf8;
};

Atoms InternAtoms(Display* display)
{
    auto atom = [display](const char* name) { return XInternAtom(display, name, False); };
    return {atom("CLIPBOARD"), atom("CLIPBOARD_MANAGER"), atom("TARGETS"),
            atom("TIMESTAMP"), atom("UTF8_STRING"),       atom("text/plain;charset=utf-8")};
}

// The phrase from standard input, up to its end; false when it is too long
// or cannot be read.
bool ReadText(std::string& text)
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        text.append(buffer, static_cast<size_t>(n));
        if (text.size() > kLongestText)
            return false;
    }
}

void Answer(char said)
{
    while (write(STDOUT_FILENO, &said, 1) < 0 && errno == EINTR) {}
}

// Nothing of the window program stays open here: its descriptors, its
// terminal, its working folder. Standard error too: a reader of the window
// program's output (a pipe, a terminal over ssh, a launcher's log) would wait
// for the keeper's end, up to a day. Standard output stays for the answer.
void LetGoOfEverything()
{
    close_range(3, ~0U, 0);
    const int null = open("/dev/null", O_RDWR | O_CLOEXEC);
    if (null >= 0) {
        dup2(null, STDIN_FILENO);
        dup2(null, STDERR_FILENO);
        if (null != STDIN_FILENO && null != STDERR_FILENO)
            close(null);
    }
    setsid();
    if (chdir("/") != 0) {
        // The root folder is always there; nothing to do without it.
    }
}

void StopAnswering()
{
    dup2(STDIN_FILENO, STDOUT_FILENO);
}

// The next event, or false once the deadline has passed.
bool NextEvent(Display* display, XEvent& event, Clock::time_point deadline)
{
    if (!WaitForXEvent(display, deadline))
        return false;
    XNextEvent(display, &event);
    return true;
}

// The X server's time now, from a change of a property of our own window:
// ownership must be taken with a real time, not CurrentTime.
bool ServerTime(Display* display, Window window, Time& time, Clock::time_point deadline)
{
    const Atom name = XA_WM_NAME;
    XChangeProperty(display, window, name, XA_STRING, 8, PropModeAppend, nullptr, 0);
    XFlush(display);
    XEvent event;
    while (NextEvent(display, event, deadline)) {
        if (event.type == PropertyNotify && event.xproperty.window == window) {
            time = event.xproperty.time;
            return true;
        }
    }
    return false;
}

void Serve(Display* display, const XSelectionRequestEvent& request, const Atoms& atoms, const std::string& text,
           Time owned)
{
    XSelectionEvent reply{};
    reply.type = SelectionNotify;
    reply.display = display;
    reply.requestor = request.requestor;
    reply.selection = request.selection;
    reply.target = request.target;
    reply.time = request.time;
    reply.property = None;
    // Clients of old name no property and mean the target's.
    const Atom property = request.property == None ? request.target : request.property;
    const bool ours = request.selection == atoms.clipboard && (request.time == CurrentTime || request.time >= owned);
    if (ours && request.target == atoms.targets) {
        const Atom offered[] = {atoms.targets, atoms.timestamp, atoms.utf8, atoms.plainUtf8};
        XChangeProperty(display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(offered), std::size(offered));
        reply.property = property;
    } else if (ours && request.target == atoms.timestamp) {
        const long time = static_cast<long>(owned);
        XChangeProperty(display, request.requestor, property, XA_INTEGER, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&time), 1);
        reply.property = property;
    } else if (ours && (request.target == atoms.utf8 || request.target == atoms.plainUtf8)) {
        XChangeProperty(display, request.requestor, property, request.target, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
        reply.property = property;
    }
    XSendEvent(display, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&reply));
    XFlush(display);
}

// A requestor's window may be gone before the answer reaches it.
int IgnoreError(Display*, XErrorEvent*)
{
    return 0;
}

// The X server went away (the session ended): so does the keeper.
int EndWithTheServer(Display*)
{
    _exit(0);
}

}  // namespace

bool IsClipboardKeeperCall(int argc, char** argv)
{
    struct stat input {};
    return argc == 2 && std::string_view(argv[1]) == kClipboardKeeperArgument && fstat(STDIN_FILENO, &input) == 0 &&
           S_ISFIFO(input.st_mode);
}

int RunClipboardKeeper(std::chrono::milliseconds longestKeep)
{
    std::string text;
    const bool read = ReadText(text);
    LetGoOfEverything();
    if (!read || text.empty())
        return 1;

    XSetIOErrorHandler(EndWithTheServer);
    XSetErrorHandler(IgnoreError);
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 1;
    const auto deadline = Clock::now() + longestKeep;
    const Atoms atoms = InternAtoms(display);
    if (XGetSelectionOwner(display, atoms.manager) != None) {
        Answer('m');
        XCloseDisplay(display);
        return 0;
    }
    XSetWindowAttributes attributes{};
    attributes.event_mask = PropertyChangeMask;
    const Window window = XCreateWindow(display, DefaultRootWindow(display), -1, -1, 1, 1, 0, 0, InputOnly,
                                        CopyFromParent, CWEventMask, &attributes);
    Time owned = CurrentTime;
    if (!ServerTime(display, window, owned, Clock::now() + std::chrono::seconds(5)))
        return 1;
    XSetSelectionOwner(display, atoms.clipboard, window, owned);
    if (XGetSelectionOwner(display, atoms.clipboard) != window)
        return 1;
    Answer('k');
    StopAnswering();

    XEvent event;
    while (NextEvent(display, event, deadline)) {
        if (event.type == SelectionClear && event.xselectionclear.selection == atoms.clipboard)
            break;
        if (event.type == SelectionRequest)
            Serve(display, event.xselectionrequest, atoms, text, owned);
    }
    XCloseDisplay(display);
    return 0;
}

}  // namespace velmora
