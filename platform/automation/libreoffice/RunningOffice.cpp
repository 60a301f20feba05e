/*
 * Finds an office of this user by walking /proc, and asks it to listen on a pipe by running the
 * office's own launcher. The search compares the executable's name and the profile argument of
 * each process, and yields the directory the launcher is then started from. The request builds an
 * argument list and a filtered environment, spawns the launcher without a shell and polls for its
 * end. Both halves use the same profile argument, so that the launcher reaches the instance that
 * was found.
 */
#include "RunningOffice.h"

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace velmora::libreoffice {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kOfficeProcess = "soffice.bin";
constexpr std::string_view kProfileArgument = "-env:UserInstallation=";
constexpr auto kLauncherTimeout = std::chrono::seconds(15);
constexpr auto kLauncherPoll = std::chrono::milliseconds(50);

// The owner of a /proc directory stands for the user of the process. A process that has ended
// meanwhile fails the stat and counts as not ours.
bool OwnedByUs(const fs::path& processDir)
{
    struct stat info {};
    return stat(processDir.c_str(), &info) == 0 && info.st_uid == getuid();
}

// The kernel ends each argument with a NUL. For "soffice.bin\0--writer\0" the NULs are at 11 and
// 20, so start goes 0, 12, 21 and the loop stops at the size with two arguments and no empty
// third.
std::vector<std::string> CommandLine(const fs::path& processDir)
{
    std::ifstream in(processDir / "cmdline", std::ios::binary);
    std::string raw{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::string> args;
    for (size_t start = 0; start < raw.size();) {
        size_t end = raw.find('\0', start);
        if (end == std::string::npos)
            end = raw.size();
        args.emplace_back(raw, start, end - start);
        start = end + 1;
    }
    return args;
}

// The first matching argument decides. Empty means that none was given, which equals the empty
// userInstallation of the default profile.
std::string ProfileOf(const std::vector<std::string>& args)
{
    for (const std::string& arg : args) {
        if (arg.starts_with(kProfileArgument))
            return arg.substr(kProfileArgument.size());
    }
    return {};
}

// The program directory of the process when it is an office, else empty.
std::string OfficeProgramDir(const fs::path& processDir)
{
    // With an error code, a process that ends during the scan or hides its link is skipped instead
    // of throwing.
    std::error_code error;
    fs::path executable = fs::read_symlink(processDir / "exe", error);
    if (error || executable.filename() != kOfficeProcess)
        return {};
    return executable.parent_path().string();
}

// An empty profile adds no argument, since "-env:UserInstallation=" with nothing behind it would
// not mean the default. The semicolons need no quoting because no shell reads them.
std::vector<std::string> LauncherArguments(const std::string& programDir, const OfficeEndpoint& endpoint)
{
    std::vector<std::string> args{programDir + "/soffice"};
    if (!endpoint.userInstallation.empty())
        args.push_back(std::string(kProfileArgument) + endpoint.userInstallation);
    args.push_back("--accept=pipe,name=" + endpoint.pipeName + ";urp;");
    return args;
}

std::vector<std::string> LauncherEnvironment()
{
    std::vector<std::string> env;
    // The equals sign belongs to the prefix, so a longer name such as URE_BOOTSTRAP_X stays in the
    // environment.
    const std::string hidden = std::string(kUreBootstrapVariable) + "=";
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (!std::string_view(*entry).starts_with(hidden))
            env.emplace_back(*entry);
    }
    return env;
}

// The pointers lead into the strings of texts, which must outlive them and stay unchanged until
// the spawn is done. The closing null is the end mark that argv and envp need.
std::vector<char*> PointersTo(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// True when the child ended with status 0 in time. A launcher that does not
// end in time is left to run (it is then a new office, see the header).
bool WaitForLauncher(pid_t child)
{
    const auto deadline = std::chrono::steady_clock::now() + kLauncherTimeout;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        // WNOHANG returns 0 while the child still runs, which leads to the sleep below; a blocking
        // wait could not keep the deadline.
        pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (done < 0)
            return false;
        std::this_thread::sleep_for(kLauncherPoll);
    }
    return false;
}

}  // namespace

std::optional<std::string> FindRunningOffice(const std::string& userInstallation)
{
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        // Only all-digit names are processes; the test comes first and spares the others a stat.
        if (name.find_first_not_of("0123456789") != std::string::npos || !OwnedByUs(entry.path()))
            continue;
        std::string programDir = OfficeProgramDir(entry.path());
        if (!programDir.empty() && ProfileOf(CommandLine(entry.path())) == userInstallation)
            return programDir;
    }
    return std::nullopt;
}

bool AskOfficeToListen(const std::string& programDir, const OfficeEndpoint& endpoint)
{
    std::vector<std::string> args = LauncherArguments(programDir, endpoint);
    std::vector<std::string> env = LauncherEnvironment();
    std::vector<char*> argv = PointersTo(args);
    std::vector<char*> envp = PointersTo(env);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    // The path is used as it is, without a search through PATH. The result is an error number, not
    // -1 with errno, and child is only waited for when it is 0.
    const int failed = posix_spawn(&child, argv.front(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 && WaitForLauncher(child);
}

}  // namespace velmora::libreoffice
