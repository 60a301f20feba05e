#include "RunningOffice.h"

#include "InstalledProgram.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace velmora::libreoffice {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kOfficeProcess = "soffice.bin";
constexpr std::string_view kSplashProcess = "oosplash";
constexpr std::string_view kProfileArgument = "-env:UserInstallation=";
constexpr std::array<std::string_view, 3> kProfileVariables = {"HOME=", "XDG_CONFIG_HOME=", "UserInstallation="};
constexpr std::array<std::string_view, 2> kDisplayVariables = {"DISPLAY=", "WAYLAND_DISPLAY="};
constexpr auto kPoll = std::chrono::milliseconds(20);
constexpr auto kEndingLimit = std::chrono::seconds(2);

fs::path ProcessDir(pid_t pid)
{
    return fs::path("/proc") / std::to_string(pid);
}

// Empty when the file cannot be read to its end: a file under /proc fails
// its read once its process has ended (a C++ file stream throws then).
std::string ReadAll(const fs::path& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    std::string content;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(fd, buffer, sizeof buffer)) != 0) {
        if (got > 0)
            content.append(buffer, static_cast<size_t>(got));
        else if (errno != EINTR)
            break;
    }
    close(fd);
    return got == 0 ? content : std::string();
}

std::vector<std::string> NulSeparated(const std::string& raw)
{
    std::vector<std::string> items;
    for (size_t start = 0; start < raw.size();) {
        size_t end = raw.find('\0', start);
        if (end == std::string::npos)
            end = raw.size();
        items.emplace_back(raw, start, end - start);
        start = end + 1;
    }
    return items;
}

bool OwnedByUs(const fs::path& processDir)
{
    struct stat info {};
    return stat(processDir.c_str(), &info) == 0 && info.st_uid == getuid();
}

// The program file a process runs: the path it was started from, and
// whether the file there was since replaced or removed (an upgrade of its
// package), which /proc tells by the suffix " (deleted)".
struct ProcessProgram {
    fs::path path;
    bool replaced = false;
};

std::optional<ProcessProgram> ProgramOf(const fs::path& processDir)
{
    constexpr std::string_view kReplaced = " (deleted)";
    std::error_code error;
    const std::string executable = fs::read_symlink(processDir / "exe", error).string();
    if (error || executable.empty())
        return std::nullopt;
    if (executable.ends_with(kReplaced))
        return ProcessProgram{executable.substr(0, executable.size() - kReplaced.size()), true};
    return ProcessProgram{executable, false};
}

std::string ExecutableName(const fs::path& processDir)
{
    const std::optional<ProcessProgram> program = ProgramOf(processDir);
    return program ? program->path.filename().string() : std::string();
}

// The program file a replaced program was run from, which lives on for the
// process alone: it belonged to root, and no one else could write it.
bool RanFromRootsFile(const fs::path& processDir)
{
    struct stat info {};
    return stat((processDir / "exe").c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == 0 &&
           (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The fields of /proc/<pid>/stat after the command name, which may itself
// hold blanks and parentheses: state is the first, session the fourth, the
// start time the twentieth.
std::vector<std::string> StatFields(pid_t pid)
{
    const std::string stat = ReadAll(ProcessDir(pid) / "stat");
    const size_t end = stat.rfind(')');
    std::vector<std::string> fields;
    if (end == std::string::npos)
        return fields;
    std::istringstream rest(stat.substr(end + 1));
    for (std::string field; rest >> field;)
        fields.push_back(field);
    return fields;
}

std::optional<unsigned long long> StartTime(pid_t pid)
{
    std::vector<std::string> fields = StatFields(pid);
    if (fields.size() < 20)
        return std::nullopt;
    return std::strtoull(fields[19].c_str(), nullptr, 10);
}

std::optional<pid_t> SessionOf(pid_t pid)
{
    std::vector<std::string> fields = StatFields(pid);
    if (fields.size() < 4)
        return std::nullopt;
    return static_cast<pid_t>(std::strtol(fields[3].c_str(), nullptr, 10));
}

// The value of the variable (given as "NAME=") in the entries, nullopt when
// unset. ":0.0" and ":0" name the same display.
std::optional<std::string> Variable(const std::vector<std::string>& entries, std::string_view name)
{
    for (const std::string& entry : entries) {
        if (entry.starts_with(name))
            return entry.substr(name.size());
    }
    return std::nullopt;
}

std::optional<std::string> DisplayName(std::optional<std::string> value)
{
    if (value) {
        const size_t dot = value->rfind('.');
        const size_t colon = value->rfind(':');
        if (dot != std::string::npos && colon != std::string::npos && dot > colon)
            value->erase(dot);
    }
    return value;
}

std::vector<std::string> OurEnvironment()
{
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry)
        env.emplace_back(*entry);
    return env;
}

bool OnOurDisplay(const std::vector<std::string>& officeEnvironment)
{
    static const std::vector<std::string> ours = OurEnvironment();
    for (std::string_view name : kDisplayVariables) {
        if (DisplayName(Variable(officeEnvironment, name)) != DisplayName(Variable(ours, name)))
            return false;
    }
    return true;
}

std::optional<OfficeProcess> ReadOffice(pid_t pid)
{
    const fs::path dir = ProcessDir(pid);
    const std::optional<ProcessProgram> program = ProgramOf(dir);
    if (!program || program->path.filename() != kOfficeProcess)
        return std::nullopt;
    const fs::path& executable = program->path;
    // The launcher beside it is what we would run. An office whose program
    // was replaced by an upgrade is still the installed office when the
    // program on its path, and the launcher now beside it, are root's.
    if (program->replaced && !RanFromRootsFile(dir))
        return std::nullopt;
    if (!InstalledByRoot(executable.string()) || !InstalledByRoot((executable.parent_path() / "soffice").string()))
        return std::nullopt;
    const std::vector<std::string> environment = NulSeparated(ReadAll(dir / "environ"));
    std::optional<unsigned long long> started = StartTime(pid);
    if (!started || !OnOurDisplay(environment))
        return std::nullopt;

    OfficeProcess office;
    office.pid = pid;
    office.startTime = *started;
    office.programDir = executable.parent_path().string();
    for (const std::string& arg : NulSeparated(ReadAll(dir / "cmdline"))) {
        if (arg.starts_with(kProfileArgument))
            office.profileArgument = arg;
    }
    for (const std::string& entry : environment) {
        for (std::string_view name : kProfileVariables) {
            if (entry.starts_with(name))
                office.profileEnvironment.push_back(entry);
        }
    }
    return office;
}

std::vector<std::string> LauncherArguments(const OfficeProcess& office, const std::string& pipeName)
{
    std::vector<std::string> args{office.programDir + "/soffice"};
    if (!office.profileArgument.empty())
        args.push_back(office.profileArgument);
    // Should the launcher start an office after all, it shows no window.
    args.insert(args.end(), {"--nodefault", "--nologo", "--norestore", "--accept=pipe,name=" + pipeName + ";urp;"});
    return args;
}

// Ours, without our UNO runtime's settings, with the instance's variables
// that choose its default profile in place of ours.
std::vector<std::string> LauncherEnvironment(const OfficeProcess& office)
{
    std::vector<std::string> env;
    const std::string hidden = std::string(kUreBootstrapVariable) + "=";
    for (const std::string& entry : OurEnvironment()) {
        bool replaced = entry.starts_with(hidden);
        for (std::string_view name : kProfileVariables)
            replaced = replaced || entry.starts_with(name);
        if (!replaced)
            env.push_back(entry);
    }
    env.insert(env.end(), office.profileEnvironment.begin(), office.profileEnvironment.end());
    return env;
}

std::vector<char*> PointersTo(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// The launcher in a session of its own, so that it and whatever it starts
// can be ended together. 0 when it could not be run.
pid_t SpawnLauncher(const OfficeProcess& office, const std::string& pipeName)
{
    std::vector<std::string> args = LauncherArguments(office, pipeName);
    std::vector<std::string> env = LauncherEnvironment(office);
    std::vector<char*> argv = PointersTo(args);
    std::vector<char*> envp = PointersTo(env);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv.front(), &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? child : 0;
}

// The launcher (oosplash) hands the request over itself; an office process
// below it in its session is a new office.
bool StartedANewOffice(pid_t session)
{
    if (ExecutableName(ProcessDir(session)) != kSplashProcess)
        return false;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos ||
            ExecutableName(entry.path()) != kOfficeProcess)
            continue;
        if (SessionOf(static_cast<pid_t>(std::stol(name))) == session)
            return true;
    }
    return false;
}

// Ends the launcher's session and whatever runs in it: politely first, then
// for good; the launcher itself is reaped unless it was already.
void EndSession(pid_t session, bool reaped)
{
    kill(-session, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + kEndingLimit;
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        reaped = reaped || waitpid(session, &status, WNOHANG) == session;
        if (reaped && kill(-session, 0) != 0)
            return;
        std::this_thread::sleep_for(kPoll);
    }
    kill(-session, SIGKILL);
    if (!reaped)
        waitpid(session, &status, 0);
}

}  // namespace

std::vector<OfficeProcess> FindRunningOffices()
{
    std::vector<OfficeProcess> offices;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos || !OwnedByUs(entry.path()))
            continue;
        if (std::optional<OfficeProcess> office = ReadOffice(static_cast<pid_t>(std::stol(name))))
            offices.push_back(std::move(*office));
    }
    return offices;
}

bool StillRunning(const OfficeProcess& office)
{
    const std::vector<std::string> fields = StatFields(office.pid);
    // A zombie ("Z") or a dead ("X") process takes no requests.
    return fields.size() >= 20 && fields[0] != "Z" && fields[0] != "X" &&
           std::strtoull(fields[19].c_str(), nullptr, 10) == office.startTime &&
           ExecutableName(ProcessDir(office.pid)) == kOfficeProcess;
}

bool AskOfficeToListen(const OfficeProcess& office, const std::string& pipeName,
                       std::chrono::steady_clock::time_point deadline)
{
    if (!StillRunning(office))
        return false;
    const pid_t launcher = SpawnLauncher(office, pipeName);
    if (launcher == 0)
        return false;
    for (;;) {
        int status = 0;
        if (waitpid(launcher, &status, WNOHANG) == launcher) {
            // Whatever it may have left in its session goes with it.
            if (kill(-launcher, 0) == 0)
                EndSession(launcher, true);
            return WIFEXITED(status) && WEXITSTATUS(status) == 0 && StillRunning(office);
        }
        if (!StillRunning(office) || StartedANewOffice(launcher) || std::chrono::steady_clock::now() >= deadline) {
            EndSession(launcher, false);
            return false;
        }
        std::this_thread::sleep_for(kPoll);
    }
}

}  // namespace velmora::libreoffice
