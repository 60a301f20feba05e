// The clipboard keeper against an X server of the test's own: the test
// program is the window program here, and its main runs the keeper when the
// hand-over starts it again.
#include "platform/clipboard/x11/ClipboardHandOver.h"
#include "platform/clipboard/x11/ClipboardKeeper.h"

// Before Xlib, whose macros (None, Bool, ...) break it.
#include <gtest/gtest.h>

#include "PasteClient.h"
#include "PrivateXServer.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace velmora {
namespace {

using testing::OfferedTargets;
using testing::PasteText;
using testing::PrivateXServer;

// How long the keepers this program starts keep the phrase, when set.
constexpr const char* kKeepTimeVariable = "VELMORA_TEST_CLIPBOARD_KEEP_MS";

const std::string kPhrase = "1 234,50 руб. (Одна тысяча двести тридцать четыре рубля, 50 коп.)";

// The exit status of the keeper, a child of this process, once it has
// ended; nullopt when it still runs after timeout. The X server, the other
// child, does not count.
std::optional<int> KeeperEnd(pid_t server, std::chrono::seconds timeout = std::chrono::seconds(15))
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        const pid_t ended = waitpid(-1, &status, WNOHANG);
        if (ended > 0 && ended != server)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return std::nullopt;
}

class ClipboardKeeper : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(server.Connection(), nullptr) << "Xvfb did not start"; }

    Window ClipboardOwner()
    {
        return XGetSelectionOwner(server.Connection(), XInternAtom(server.Connection(), "CLIPBOARD", False));
    }

    PrivateXServer server;
};

// The program that hands the phrase over ends at once; a program that pastes
// afterwards gets the phrase's very bytes in either UTF-8 target.
TEST_F(ClipboardKeeper, ServesTheExactTextAfterTheHandingProgramEnded)
{
    const pid_t program = fork();
    ASSERT_GE(program, 0);
    if (program == 0)
        _exit(HandClipboardToKeeper(kPhrase));
    int status = 0;
    ASSERT_EQ(waitpid(program, &status, 0), program);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 'k');

    const std::vector<std::string> targets = OfferedTargets(server.Connection());
    for (const char* target : {"UTF8_STRING", "text/plain;charset=utf-8"}) {
        EXPECT_NE(std::find(targets.begin(), targets.end(), target), targets.end()) << target << " not offered";
        EXPECT_EQ(PasteText(server.Connection(), target), kPhrase) << target;
    }
    EXPECT_EQ(PasteText(server.Connection(), "image/png"), std::nullopt) << "a target it does not hold";
}

// Each way a keeper ends; nothing is left running. end returns who owns the
// clipboard afterwards (None: nobody).
struct KeeperEnding {
    const char* name;
    std::optional<int> keepMs;
    std::function<Window(PrivateXServer&)> end;
};

void PrintTo(const KeeperEnding& ending, std::ostream* out)
{
    *out << ending.name;
}

class ClipboardKeeperEnds : public ClipboardKeeper, public ::testing::WithParamInterface<KeeperEnding> {};

TEST_P(ClipboardKeeperEnds, WhenItsPartIsOver)
{
    const KeeperEnding& ending = GetParam();
    if (ending.keepMs)
        setenv(kKeepTimeVariable, std::to_string(*ending.keepMs).c_str(), 1);
    const char said = HandClipboardToKeeper(kPhrase);
    unsetenv(kKeepTimeVariable);
    ASSERT_EQ(said, 'k');

    const pid_t serverPid = server.Pid();
    const Window owner = ending.end(server);
    EXPECT_EQ(KeeperEnd(serverPid), std::optional<int>(0)) << "the keeper did not end";
    if (server.Connection()) {
        EXPECT_EQ(ClipboardOwner(), owner);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Endings, ClipboardKeeperEnds,
    ::testing::Values(KeeperEnding{"another_program_takes_the_clipboard", std::nullopt,
                                   [](PrivateXServer& server) {
                                       return testing::TakeClipboard(server.Connection());
                                   }},
                      // The keeper may be gone before the test looks.
                      KeeperEnding{"its_time_is_up", 300, [](PrivateXServer&) { return Window(None); }},
                      KeeperEnding{"the_display_goes", std::nullopt,
                                   [](PrivateXServer& server) {
                                       server.Stop();
                                       return Window(None);
                                   }}),
    [](const ::testing::TestParamInfo<KeeperEnding>& info) { return std::string(info.param.name); });

// With a clipboard manager there, the manager takes the phrase (from Qt, at
// the program's end): the keeper says so, takes nothing and ends.
TEST_F(ClipboardKeeper, LeavesThePhraseToAClipboardManager)
{
    testing::BecomeClipboardManager(server.Connection());
    XSync(server.Connection(), False);
    EXPECT_EQ(HandClipboardToKeeper(kPhrase), 'm');
    EXPECT_EQ(KeeperEnd(server.Pid()), std::optional<int>(0));
    EXPECT_EQ(ClipboardOwner(), static_cast<Window>(None));
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv)
{
    if (velmora::IsClipboardKeeperCall(argc, argv)) {
        const char* keepMs = std::getenv(velmora::kKeepTimeVariable);
        return keepMs ? velmora::RunClipboardKeeper(std::chrono::milliseconds(std::atoi(keepMs)))
                      : velmora::RunClipboardKeeper();
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
