#include "X11WindowServices.h"

#include "CaptionText.h"
#include "XErrorTrap.h"
#include "XlibConnection.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace velmora {

using x11::StackEntry;
using x11::XErrorTrap;

X11WindowServices::X11WindowServices(std::chrono::milliseconds closeWait) : m_closeWait(closeWait) {}

X11WindowServices::~X11WindowServices() = default;

x11::XlibConnection& X11WindowServices::Link() const
{
    if (!m_connection)
        m_connection = std::make_unique<x11::XlibConnection>();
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
    XErrorTrap trap(Link().display);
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
    XErrorTrap trap(Link().display);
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
    XErrorTrap trap(display);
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
    XErrorTrap trap(Link().display);
    const std::optional<long> pid = Link().CardinalProperty(static_cast<Window>(window), Link().netWmPid,
                                                            XA_CARDINAL);
    return pid && *pid > 0 ? static_cast<uint64_t>(*pid) : 0;
}

bool X11WindowServices::IsOpen(WindowId window)
{
    if (!HasDisplay() || window == 0)
        return false;
    x11::XlibConnection& link = Link();
    XErrorTrap trap(link.display);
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
    x11::XlibConnection& link = Link();
    XErrorTrap trap(link.display);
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
    x11::XlibConnection& link = Link();
    XErrorTrap trap(link.display);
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
