/*
 * Stands in for the system log with a datagram socket bound in a temporary folder, and passes its
 * path to LogWarningToSystemJournal. The tests compare the returned success with what arrived at
 * the socket. They cover a delivered message, a full queue and paths that must be refused.
 */
#include "platform/posix/SystemJournal.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <string>

namespace velmora {
namespace {

// A log socket of the test's own; the program takes only root's, so the
// cases that send need a run as root.
class SystemJournal : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_log = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(m_log, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, m_path.c_str());
        ASSERT_EQ(bind(m_log, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }
    void TearDown() override { close(m_log); }

    void NeedRoot()
    {
        if (getuid() != 0)
            GTEST_SKIP() << "the log socket must be root's";
    }

    // Takes one datagram, which is one whole message. MSG_DONTWAIT makes an empty queue give an
    // empty string at once, so a test can also check that nothing came.
    std::string Received()
    {
        char buffer[1024];
        const ssize_t n = recv(m_log, buffer, sizeof buffer, MSG_DONTWAIT);
        return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : "";
    }

    testing::TempDirectory m_directory{testing::TempDirectory::Current::Leave};
    // Built from m_directory, so it must stay declared after it.
    const std::string m_path = (m_directory.Path() / "log").string();
    int m_log = -1;
};

TEST_F(SystemJournal, SendsTheWarningInTheSyslogFormOfTheUserFacility)
{
    NeedRoot();
    EXPECT_TRUE(LogWarningToSystemJournal("Внимание! Не удается создать файл для сохранения.", m_path.c_str()));
    // The syslog priority is facility times 8 plus severity: user is 1 and warning is 4, so 1 * 8
    // + 4 = 12.
    EXPECT_EQ(Received(),
              "<12>velmora[" + std::to_string(getpid()) + "]: Внимание! Не удается создать файл для сохранения.");
}

// A log that takes nothing more drops the message at once.
TEST_F(SystemJournal, NeverWaitsOnAFullLog)
{
    NeedRoot();
    const std::string filler(512, 'x');
    const int writer = socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, m_path.c_str());
    // Nothing reads m_log here, so its queue fills up; the non-blocking writer then gets an error
    // instead of waiting, which ends the loop.
    while (sendto(writer, filler.data(), filler.size(), 0, reinterpret_cast<sockaddr*>(&address), sizeof address) >
           0) {}
    close(writer);
    EXPECT_FALSE(LogWarningToSystemJournal("Внимание!", m_path.c_str()));
}

TEST_F(SystemJournal, TakesNoSocketButTheSystemsOne)
{
    NeedRoot();
    // The socket still listens after this, so its owner is the one thing that can cause the
    // refusal.
    ASSERT_EQ(chown(m_path.c_str(), 65534, 65534), 0);
    EXPECT_FALSE(LogWarningToSystemJournal("Внимание!", m_path.c_str())) << "a socket of another user";
    const std::string file = (m_directory.Path() / "file").string();
    std::ofstream(file) << "";
    EXPECT_FALSE(LogWarningToSystemJournal("Внимание!", file.c_str())) << "a plain file";
    EXPECT_FALSE(LogWarningToSystemJournal("Внимание!", (m_directory.Path() / "none").c_str())) << "nothing";
    EXPECT_EQ(Received(), "");
}

}  // namespace
}  // namespace velmora
