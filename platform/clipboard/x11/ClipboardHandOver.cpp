#include "ClipboardHandOver.h"

#include "ClipboardKeeper.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace velmora {
namespace {

bool WriteAll(int fd, const std::string& text)
{
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

char ReadAnswer(int fd, int timeoutMs)
{
    pollfd ready{fd, POLLIN, 0};
    int polled;
    do
        polled = poll(&ready, 1, timeoutMs);
    while (polled < 0 && errno == EINTR);
    char answer = 0;
    if (polled == 1 && read(fd, &answer, 1) != 1)
        answer = 0;
    return answer;
}

// This very program file, by the kernel's name for it: no search path.
pid_t SpawnKeeper(int input, int output)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    // Nothing else of this program's: not its standard error (whoever reads
    // it waits for every writer's end) nor a descriptor it was given open.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    // Every signal at its default and none blocked, whatever this program
    // ignored or blocked.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t all;
    sigset_t none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    std::string name = "velmora";
    std::string argument = kClipboardKeeperArgument;
    char* arguments[] = {name.data(), argument.data(), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, "/proc/self/exe", &actions, &attributes, arguments, environ) != 0)
        pid = -1;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

}  // namespace

char HandClipboardToKeeper(const std::string& text, int timeoutMs)
{
    int phrase[2];
    int answer[2];
    if (pipe2(phrase, O_CLOEXEC) != 0)
        return 0;
    if (pipe2(answer, O_CLOEXEC) != 0) {
        close(phrase[0]);
        close(phrase[1]);
        return 0;
    }
    const pid_t keeper = SpawnKeeper(phrase[0], answer[1]);
    close(phrase[0]);
    close(answer[1]);
    char said = 0;
    if (keeper > 0) {
        // A keeper that died at once must not end this program by SIGPIPE.
        struct sigaction ignore {};
        struct sigaction previous {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGPIPE, &ignore, &previous);
        const bool sent = WriteAll(phrase[1], text);
        close(phrase[1]);
        phrase[1] = -1;
        sigaction(SIGPIPE, &previous, nullptr);
        if (sent)
            said = ReadAnswer(answer[0], timeoutMs);
    }
    if (phrase[1] >= 0)
        close(phrase[1]);
    close(answer[0]);
    return said == 'k' || said == 'm' ? said : 0;
}

}  // namespace velmora
