/*
 * Polls the connection's socket until an event is queued or the deadline passes, working out the
 * time left anew on each turn.
 */
#include "XEventWait.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <climits>

namespace velmora {

bool WaitForXEvent(Display* display, std::chrono::steady_clock::time_point deadline)
{
    // XPending also counts events Xlib has already read off the socket, which poll alone would
    // miss.
    while (XPending(display) == 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                                std::chrono::steady_clock::now())
                              .count();
        if (left <= 0)
            return false;
        pollfd ready{ConnectionNumber(display), POLLIN, 0};
        // An interrupting signal only restarts the loop.
        if (poll(&ready, 1, static_cast<int>(std::min<long long>(left, INT_MAX))) < 0 && errno != EINTR)
            return false;
    }
    return true;
}

}  // namespace velmora
