/*
 * Learns whether the clipboard offers text by asking its owner for the list of formats, without
 * fetching the content. The object holds its own X connection and a window that is never shown;
 * the window receives the answer as a property. Each question sends a request, waits for the
 * matching event up to a deadline and then searches the returned atoms for a text format. Without
 * a connection the answer is Unknown.
 */
#include "ClipboardOffer.h"

#include "XEventWait.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>

namespace velmora {
namespace {

using Clock = std::chrono::steady_clock;

// The selection's answer to our request, or false once the deadline has passed.
bool SelectionAnswer(Display* display, Window window, Atom target, XEvent& event, Clock::time_point deadline)
{
    // Other events are dropped, which is harmless as the connection serves only these questions.
    // The deadline is a fixed point in time, so they don't prolong the wait.
    for (;;) {
        if (!WaitForXEvent(display, deadline))
            return false;
        XNextEvent(display, &event);
        if (event.type == SelectionNotify && event.xselection.requestor == window &&
            event.xselection.target == target)
            return true;
    }
}

bool IsText(Display* display, Atom target)
{
    static const char* const kTextNames[] = {"UTF8_STRING", "TEXT", "text/plain"};
    if (target == XA_STRING)
        return true;
    for (const char* name : kTextNames) {
        // True looks the atom up without creating it on the server.
        if (target == XInternAtom(display, name, True))
            return true;
    }
    return false;
}

// The targets the owner wrote into the property, which is then removed.
ClipboardOffer ReadTargets(Display* display, Window window, Atom property)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // The length counts 32-bit units, so up to 4096 atoms are read. Any type is accepted so that
    // an INCR answer can be recognised below: it announces a transfer in pieces, which is not
    // followed here and gives Unknown.
    const int status = XGetWindowProperty(display, window, property, 0, 4096, True, AnyPropertyType, &type, &format,
                                          &count, &after, &data);
    ClipboardOffer offer = ClipboardOffer::NoText;
    if (status != Success)
        offer = ClipboardOffer::Unknown;
    else if (type == XInternAtom(display, "INCR", False))
        offer = ClipboardOffer::Unknown;
    else if (data != nullptr && format == 32) {
        // Xlib hands out format 32 items as longs, 8 bytes each on 64-bit Linux, so reading them
        // as uint32_t would go wrong.
        const auto* targets = reinterpret_cast<const unsigned long*>(data);
        if (std::any_of(targets, targets + count, [&](unsigned long target) { return IsText(display, target); }))
            offer = ClipboardOffer::Text;
    }
    if (data != nullptr)
        XFree(data);
    return offer;
}

}  // namespace

X11ClipboardOffer::X11ClipboardOffer(_XDisplay* display)
{
    if (display == nullptr)
        return;
    // A second connection to the same server keeps the events of this window out of the caller's
    // queue.
    m_display = XOpenDisplay(DisplayString(display));
    if (m_display == nullptr)
        return;
    XSetWindowAttributes attributes{};
    m_window = XCreateWindow(m_display, DefaultRootWindow(m_display), -1, -1, 1, 1, 0, CopyFromParent, InputOnly,
                             CopyFromParent, 0, &attributes);
}

X11ClipboardOffer::~X11ClipboardOffer()
{
    if (m_display == nullptr)
        return;
    XDestroyWindow(m_display, m_window);
    XCloseDisplay(m_display);
}

ClipboardOffer X11ClipboardOffer::Ask(int timeoutMs)
{
    if (m_display == nullptr)
        return ClipboardOffer::Unknown;
    const Atom clipboard = XInternAtom(m_display, "CLIPBOARD", False);
    // Without an owner the request could bring no formats, so the wait is spared.
    if (XGetSelectionOwner(m_display, clipboard) == None)
        return ClipboardOffer::NoText;
    const Atom targets = XInternAtom(m_display, "TARGETS", False);
    const Atom property = XInternAtom(m_display, "VELMORA_CLIPBOARD_TARGETS", False);
    // Clears what a late answer to an earlier question may have left, so that it is not read as
    // the new one.
    XDeleteProperty(m_display, m_window, property);
    XConvertSelection(m_display, clipboard, targets, property, m_window, CurrentTime);
    XFlush(m_display);
    XEvent event;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    if (!SelectionAnswer(m_display, m_window, targets, event, deadline) || event.xselection.property == None)
        return ClipboardOffer::NoText;
    return ReadTargets(m_display, m_window, property);
}

}  // namespace velmora
