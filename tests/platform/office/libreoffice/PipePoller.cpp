// Plays another local user who lies in wait for the victim's office pipes:
// polls /tmp (and every folder there it may enter) for sockets whose path
// holds the marker and that were not there when it started, and the paths
// it is given, and tries to connect to each. (Sockets of other programs that
// come and go meanwhile, an X server's, are none of the test's business.) Prints "ready" once it knows what was there
// before, runs until its standard input ends, then prints each path it got a connection to, one a line, and "attempts
// N" last. Usage: velmora-test-pipe-poller MARKER [PATH...]
#include <dirent.h>
#include <poll.h>
#include <set>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

#include <cstdio>

namespace {

std::vector<std::string> SocketsIn(const std::string& folder, int depth)
{
    std::vector<std::string> sockets;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr)
        return sockets;
    while (dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        const std::string path = folder + "/" + name;
        struct stat info {};
        if (lstat(path.c_str(), &info) != 0)
            continue;
        if (S_ISSOCK(info.st_mode))
            sockets.push_back(path);
        else if (S_ISDIR(info.st_mode) && depth > 0)
            for (const std::string& inner : SocketsIn(path, depth - 1))
                sockets.push_back(inner);
    }
    closedir(dir);
    return sockets;
}

bool Connects(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    path.copy(address.sun_path, path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const bool connected = fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        close(fd);
    return connected;
}

bool InputEnded()
{
    pollfd in{STDIN_FILENO, POLLIN, 0};
    return poll(&in, 1, 5) != 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: velmora-test-pipe-poller MARKER [PATH...]\n");
        return 2;
    }
    const std::string marker = argv[1];
    const std::vector<std::string> guessed(argv + 2, argv + argc);
    const std::vector<std::string> before = SocketsIn("/tmp", 1);
    const std::set<std::string> known(before.begin(), before.end());
    std::set<std::string> reached;
    long attempts = 0;
    std::printf("ready\n");
    std::fflush(stdout);
    while (!InputEnded()) {
        std::vector<std::string> targets = guessed;
        for (const std::string& path : SocketsIn("/tmp", 1)) {
            if (known.count(path) == 0 && path.find(marker) != std::string::npos)
                targets.push_back(path);
        }
        for (const std::string& path : targets) {
            ++attempts;
            if (Connects(path))
                reached.insert(path);
        }
    }
    for (const std::string& path : reached)
        std::printf("%s\n", path.c_str());
    std::printf("attempts %ld\n", attempts);
    return 0;
}
