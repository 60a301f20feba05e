// The office pipe belongs to the user: a socket on its path that another user
// owns, or that others may open, gets no connection; an office that never
// answers the handshake fails the attach within seconds.
#include "platform/automation/RunningObjectTable.h"
#include "platform/automation/libreoffice/LibreOfficeBackends.h"
#include "platform/automation/libreoffice/LibreOfficeBackendsForTests.h"
#include "platform/automation/libreoffice/OfficePipe.h"
#include "tests/support/RecordingClipboard.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace velmora::libreoffice {
namespace {

using namespace automation;
using namespace std::chrono_literals;

// Long enough for the handshake's limit, short of a hang.
constexpr auto kAnswerWithin = 15s;

std::string UniquePipe(const char* what)
{
    return std::string("velmora-test-") + what + "-" + std::to_string(getpid());
}

int ListeningSocket(const std::string& path)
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

// Accepts connections until told to stop, reads what comes and answers
// nothing; counts the connections and the bytes.
struct SilentServer {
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

// What a silent server of our own on the pipe's path, with the socket in
// that mode, saw of an attach.
struct SilentServerVisit {
    HResult result = kOk;
    int connections = 0;
    long bytes = 0;
    std::chrono::steady_clock::duration took{};
};

class OfficePipeTest : public ::testing::Test {
protected:
    void TearDown() override { RevokeLibreOfficeBackends(); }

    // Attaches as the deliveries do, with no office ever asked to listen.
    HResult AttachWord(const std::string& pipe, std::chrono::steady_clock::duration& took)
    {
        RegisterLibreOfficeBackends(clipboard, {pipe, [](const OfficeProcess&) { return false; }});
        const auto start = std::chrono::steady_clock::now();
        std::shared_ptr<AutomationObject> word;
        const HResult result = RunningObjectTable::Instance().GetActiveObject(kWordApplicationClassId, word);
        took = std::chrono::steady_clock::now() - start;
        return result;
    }

    SilentServerVisit AttachBesideSilentServer(const char* what, mode_t mode)
    {
        const std::string pipe = UniquePipe(what);
        const std::string path = PipeSocketPath(pipe);
        SilentServerVisit visit;
        const int listener = ListeningSocket(path);
        if (listener < 0 || chmod(path.c_str(), mode) != 0) {
            ADD_FAILURE() << "no socket at " << path;
            return visit;
        }
        SilentServer server;
        std::atomic<bool> stop{false};
        std::thread serving([&] { server.Serve(listener, stop); });
        visit.result = AttachWord(pipe, visit.took);
        stop = true;
        serving.join();
        close(listener);
        unlink(path.c_str());
        visit.connections = server.connections;
        visit.bytes = server.bytes;
        return visit;
    }

    velmora::testing::RecordingClipboard clipboard;
};

TEST_F(OfficePipeTest, SocketOpenToOthersGetsNoConnection)
{
    const SilentServerVisit visit = AttachBesideSilentServer("open", 0666);
    EXPECT_EQ(visit.result, kUnavailable);
    EXPECT_EQ(visit.connections, 0);
    EXPECT_LT(visit.took, kAnswerWithin);
}

TEST_F(OfficePipeTest, OfficeThatNeverAnswersFailsTheAttachWithinSeconds)
{
    const SilentServerVisit visit = AttachBesideSilentServer("silent", 0600);
    EXPECT_EQ(visit.result, kUnavailable);
    EXPECT_GE(visit.connections, 1) << "an owner-only socket is connected to";
    EXPECT_GT(visit.bytes, 0) << "the handshake was sent";
    EXPECT_LT(visit.took, kAnswerWithin);
}

// Another user's socket on our pipe's path, made by a child that drops to
// the user nobody: needs root to drop.
TEST_F(OfficePipeTest, AnotherUsersSocketGetsNoByte)
{
    if (getuid() != 0)
        GTEST_SKIP() << "only root can make a socket of another user";
    const std::string pipe = UniquePipe("foreign");
    const std::string path = PipeSocketPath(pipe);
    int ready[2];
    int report[2];
    int stop[2];
    ASSERT_EQ(pipe2(ready, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(report, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(stop, O_CLOEXEC), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        close(report[0]);
        close(stop[1]);
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(2);
        const int listener = ListeningSocket(path);
        if (listener < 0 || chmod(path.c_str(), 0700) != 0)
            _exit(3);
        char c = 1;
        (void)!write(ready[1], &c, 1);
        long bytes = 0;
        int connections = 0;
        for (;;) {
            pollfd fds[2] = {{listener, POLLIN, 0}, {stop[0], POLLIN, 0}};
            poll(fds, 2, -1);
            if (fds[1].revents != 0)
                break;
            const int client = accept(listener, nullptr, nullptr);
            ++connections;
            char buffer[512];
            pollfd in{client, POLLIN, 0};
            while (poll(&in, 1, 200) > 0) {
                const ssize_t got = read(client, buffer, sizeof buffer);
                if (got <= 0)
                    break;
                bytes += got;
            }
        }
        unlink(path.c_str());
        const long counts[2] = {connections, bytes};
        (void)!write(report[1], counts, sizeof counts);
        _exit(0);
    }
    close(ready[1]);
    close(report[1]);
    close(stop[0]);
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1) << "the child made no socket";
    struct stat info {};
    ASSERT_EQ(lstat(path.c_str(), &info), 0);
    ASSERT_EQ(info.st_uid, 65534u);

    std::chrono::steady_clock::duration took{};
    EXPECT_EQ(AttachWord(pipe, took), kUnavailable);

    close(stop[1]);
    long counts[2] = {-1, -1};
    EXPECT_EQ(read(report[0], counts, sizeof counts), static_cast<ssize_t>(sizeof counts));
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(counts[0], 0) << "connections";
    EXPECT_EQ(counts[1], 0) << "bytes";
    EXPECT_LT(took, kAnswerWithin);
}

}  // namespace
}  // namespace velmora::libreoffice
