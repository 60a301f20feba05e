/*
 * Opens a non-blocking local socket, tries to connect until the deadline, then compares the
 * listener's credentials with the expected office. TheOffice from ConnectWithin means only that
 * something took the connection; ConnectToOffice turns it into NotTheOffice when ListenerIs
 * disagrees. On failure the descriptor is closed, otherwise it passes to the caller in blocking
 * mode.
 */
#include "OfficeSocket.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace velmora::libreoffice {

namespace {

// A local socket takes a connection at once or reports a full listen queue
// (EAGAIN); it never completes one later, so the queue is tried again.
constexpr auto kRetryInterval = std::chrono::milliseconds(10);

bool ListenerIs(int fd, const OfficeProcess& office)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
        return false;
    // A pid can be reused after its process ends, so StillRunning also compares the start time.
    return peer.uid == getuid() && peer.pid == office.pid && StillRunning(office);
}

ListenerCheck ConnectWithin(int fd, const sockaddr_un& address, std::chrono::steady_clock::time_point deadline)
{
    for (;;) {
        if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 || errno == EISCONN)
            return ListenerCheck::TheOffice;
        if (errno != EAGAIN && errno != EINPROGRESS && errno != EALREADY && errno != EINTR)
            return ListenerCheck::NothingListens;
        // Tested after the attempt, so a deadline already past still allows one try.
        if (std::chrono::steady_clock::now() >= deadline)
            return ListenerCheck::TimedOut;
        std::this_thread::sleep_for(kRetryInterval);
    }
}

}  // namespace

OfficeSocket ConnectToOffice(const std::string& path, const OfficeProcess& office,
                             std::chrono::steady_clock::time_point deadline)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path that fills sun_path would leave no room for the closing null, which comes from the
    // zeroed address; it is refused rather than cut short.
    if (path.size() >= sizeof address.sun_path)
        return {};
    path.copy(address.sun_path, path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return {};
    ListenerCheck check = ConnectWithin(fd, address, deadline);
    if (check == ListenerCheck::TheOffice && !ListenerIs(fd, office))
        check = ListenerCheck::NotTheOffice;
    if (check != ListenerCheck::TheOffice || fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        close(fd);
        return {check == ListenerCheck::TheOffice ? ListenerCheck::NothingListens : check, -1};
    }
    return {ListenerCheck::TheOffice, fd};
}

}  // namespace velmora::libreoffice
