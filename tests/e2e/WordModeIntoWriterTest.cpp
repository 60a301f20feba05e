// "velmora w" as the program it is, into a LibreOffice Writer with windows
// (the desktop harness, under run-with-xvfb.sh): the office link comes from
// the plugin the program opens, and the phrase replaces the selected amount.
// The program's pipe is a fixed name, so the test runs alone and leaves an
// office of the user's that listens there alone.
#include "DesktopOffice.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <future>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace velmora {
namespace {

using testing::DesktopOffice;

std::string ProgramPipe()
{
    return "/tmp/OSL_PIPE_" + std::to_string(getuid()) + "_velmora";
}

// Runs "velmora w" in the folder; its exit status, or -1 when it had not
// ended after the seconds (it is killed then).
int RunWordMode(const std::filesystem::path& folder, int seconds)
{
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) == 0)
            execl(VELMORA_PROGRAM, VELMORA_PROGRAM, "w", static_cast<char*>(nullptr));
        _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(WordModeIntoWriter, ThePhraseReplacesTheSelectedAmount)
{
    if (std::filesystem::exists(ProgramPipe()))
        GTEST_SKIP() << "an office listens on the pipe velmora already";
    testing::TempDirectory folder(testing::TempDirectory::Current::Leave);
    {
        DesktopOffice office;
        office.Control().NewTextDocument("Итого 1 234,5 по договору");
        office.Control().SelectText(6, 7);
        // Letting go of the office asks it to quit: its save question comes.
        auto answer = std::async(std::launch::async, [&] { return office.AnswerSaveQuestion("Don’t Save", 60); });
        EXPECT_EQ(RunWordMode(folder.Path(), 90), 0);
        EXPECT_TRUE(answer.get());
        EXPECT_EQ(office.Control().DocumentText(),
                  "Итого 1 234,50 руб. (Одна тысяча двести тридцать четыре рубля, 50 коп.) по договору");
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Saved.dat"));
    // The socket the office made at the program's request outlives it.
    struct stat pipe {};
    if (lstat(ProgramPipe().c_str(), &pipe) == 0 && S_ISSOCK(pipe.st_mode) && pipe.st_uid == getuid())
        std::filesystem::remove(ProgramPipe());
}

}  // namespace
}  // namespace velmora
