/*
 * Sends one warning as a single datagram to a local log socket, opening and closing its own
 * descriptor on each call. The path is checked before a socket is made, and every failure comes
 * back as false.
 */
#include "SystemJournal.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace velmora {
namespace {

// The user facility (1) at the warning level (4).
constexpr int kUserWarning = 1 * 8 + 4;

bool IsTheSystemsSocket(const char* path)
{
    // stat follows symbolic links, so the owner and type tested are those of the target.
    struct stat info {};
    return stat(path, &info) == 0 && S_ISSOCK(info.st_mode) && info.st_uid == 0;
}

}  // namespace

bool LogWarningToSystemJournal(std::string_view text, const char* socketPath)
{
    sockaddr_un address{};
    // A length equal to the size of sun_path is refused too, since strcpy below also writes the
    // terminating null.
    if (std::strlen(socketPath) >= sizeof address.sun_path || !IsTheSystemsSocket(socketPath))
        return false;
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, socketPath);
    const int log = socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (log < 0)
        return false;
    const std::string message = "<" + std::to_string(kUserWarning) + ">velmora[" + std::to_string(getpid()) +
                                "]: " + std::string(text);
    const bool sent = sendto(log, message.data(), message.size(), MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&address),
                             sizeof address) == static_cast<ssize_t>(message.size());
    close(log);
    return sent;
}

}  // namespace velmora
