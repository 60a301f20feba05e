#pragma once

#include "RunningOffice.h"

#include <chrono>
#include <string>

namespace velmora::libreoffice {

enum class ListenerCheck {
    // Connected, and the listener is that very office process.
    TheOffice,
    // Nothing listens on the path (no socket, or one left behind).
    NothingListens,
    // Something else listens there: not a process of this user, or not that
    // office. No byte was sent to it.
    NotTheOffice,
    // The listener took no connection before the deadline (a stopped
    // office, a full listen queue).
    TimedOut,
};

struct OfficeSocket {
    ListenerCheck check = ListenerCheck::NothingListens;
    // Connected and blocking, only for TheOffice; the caller owns it.
    int fd = -1;
};

// Connects to the local socket at path without ever blocking past the
// deadline, and checks who listens by the socket's peer credentials before
// anything is written to it.
OfficeSocket ConnectToOffice(const std::string& path, const OfficeProcess& office,
                             std::chrono::steady_clock::time_point deadline);

}  // namespace velmora::libreoffice
