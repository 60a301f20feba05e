/*
 * Plays the other side of an X selection: it requests conversions as a pasting client and claims
 * selections as an owner. PasteText and OfferedTargets both go through Convert, which creates a
 * window, sends the request, waits for the matching SelectionNotify until a deadline and returns
 * the raw property. The two callers then check its type before decoding it. TakeClipboard and
 * BecomeClipboardManager share OwnSelection, which leaves its window alive because the ownership
 * hangs on it.
 */
#include "PasteClient.h"

#include <X11/Xatom.h>
#include <poll.h>

namespace velmora::testing {
namespace {

using Clock = std::chrono::steady_clock;

// Convert fills bytes for format 8 and items for format 32; with another format both stay empty.
struct Property {
    Atom type = None;
    int format = 0;
    std::vector<unsigned char> bytes;
    std::vector<long> items;
};

bool WaitForEvent(Display* display, Clock::time_point deadline)
{
    // XPending comes before poll because Xlib may already have read events off the socket, and
    // poll would then wait for data that has arrived. A poll that times out returns 0, so the loop
    // looks once more and then ends on the spent time.
    while (XPending(display) == 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd ready{ConnectionNumber(display), POLLIN, 0};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) < 0)
            return false;
    }
    return true;
}

// The selection's conversion to target, read off a window of our own.
std::optional<Property> Convert(Display* display, const char* target, std::chrono::milliseconds timeout)
{
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Atom into = XInternAtom(display, "VELMORA_PASTED", False);
    XConvertSelection(display, XInternAtom(display, "CLIPBOARD", False), XInternAtom(display, target, False), into,
                      window, CurrentTime);
    XFlush(display);
    const auto deadline = Clock::now() + timeout;
    std::optional<Property> result;
    XEvent event;
    while (WaitForEvent(display, deadline)) {
        XNextEvent(display, &event);
        // The window is new for each call, so a late answer to an earlier request does not match
        // and is skipped.
        if (event.type != SelectionNotify || event.xselection.requestor != window)
            continue;
        // An owner that refuses the target answers with no property, so waiting longer is
        // pointless.
        if (event.xselection.property == None)
            break;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        Property property;
        // The length counts 32-bit units, so 1 << 20 reads up to 4 MiB. True deletes the property
        // once it has been read to its end.
        if (XGetWindowProperty(display, window, into, 0, 1 << 20, True, AnyPropertyType, &property.type,
                               &property.format, &count, &after, &data) == Success) {
            // Xlib hands format 32 data over as an array of C long, even where long has 64 bits,
            // so count is in longs and not in 4-byte groups.
            if (property.format == 8)
                property.bytes.assign(data, data + count);
            else if (property.format == 32)
                property.items.assign(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + count);
            result = property;
        }
        if (data)
            XFree(data);
        break;
    }
    XDestroyWindow(display, window);
    XFlush(display);
    return result;
}

Window OwnSelection(Display* display, const char* selection)
{
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(display, XInternAtom(display, selection, False), window, CurrentTime);
    // The flush sends the request without waiting for the server to handle it; a caller that needs
    // that must call XSync.
    XFlush(display);
    return window;
}

}  // namespace

std::optional<std::string> PasteText(Display* display, const char* target, std::chrono::milliseconds timeout)
{
    const std::optional<Property> pasted = Convert(display, target, timeout);
    // The answer must have the requested type, so one announced as INCR, for transfer in pieces,
    // gives nullopt instead of its size as text.
    if (!pasted || pasted->format != 8 || pasted->type != XInternAtom(display, target, False))
        return std::nullopt;
    return std::string(pasted->bytes.begin(), pasted->bytes.end());
}

std::vector<std::string> OfferedTargets(Display* display, std::chrono::milliseconds timeout)
{
    std::vector<std::string> names;
    const std::optional<Property> offered = Convert(display, "TARGETS", timeout);
    if (!offered || offered->type != XA_ATOM)
        return names;
    for (long atom : offered->items) {
        char* name = XGetAtomName(display, static_cast<Atom>(atom));
        names.emplace_back(name ? name : "");
        if (name)
            XFree(name);
    }
    return names;
}

Window TakeClipboard(Display* display)
{
    return OwnSelection(display, "CLIPBOARD");
}

Window BecomeClipboardManager(Display* display)
{
    return OwnSelection(display, "CLIPBOARD_MANAGER");
}

}  // namespace velmora::testing
