#pragma once

// A listener of the test's own on a socket path, which accepts connections,
// reads what comes and answers nothing: it counts what a client sent it.

#include <atomic>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace velmora::testing {

inline int ListeningSocket(const std::string& path)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    unlink(path.c_str());
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 8) != 0)
        return -1;
    return fd;
}

struct SilentServer {
    // Serves until stop is set; closes every client then.
    void Serve(int listener, const std::atomic<bool>& stop)
    {
        std::vector<int> clients;
        while (!stop) {
            std::vector<pollfd> fds{{listener, POLLIN, 0}};
            for (int client : clients)
                fds.push_back({client, POLLIN, 0});
            if (poll(fds.data(), fds.size(), 50) <= 0)
                continue;
            if (fds[0].revents & POLLIN) {
                clients.push_back(accept4(listener, nullptr, nullptr, SOCK_CLOEXEC));
                ++connections;
            }
            for (size_t i = 1; i < fds.size(); ++i) {
                char buffer[512];
                if (fds[i].revents & POLLIN) {
                    const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
                    bytes += got > 0 ? got : 0;
                }
            }
        }
        for (int client : clients)
            close(client);
    }

    std::atomic<int> connections{0};
    std::atomic<long> bytes{0};
};

}  // namespace velmora::testing
