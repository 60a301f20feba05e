/*
 * Runs a real LibreOffice for a test and clears it away afterwards. The constructor prepares a
 * scratch profile, spawns the office in a new session, polls its control pipe, opens a document
 * and checks the face; the session id kept from the spawn is what the cleanup signals later. Which
 * processes belong to this office is read from /proc, by the same profile argument or HOME it was
 * started with. Work on X windows is left to a helper program, whose exit status carries the
 * result. The bystander is a separate child that reports its window id through a pipe.
 */
#include "DesktopOffice.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace velmora::testing {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Keeps the first start free of what a new profile shows once: the tip of
// the day and the "what's new" bar.
const char* const kProfileSettings = R"(<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.Common/Misc"><prop oor:name="ShowTipOfTheDay" oor:op="fuse"><value>false</value></prop></item>
<item oor:path="/org.openoffice.Office.Common/Misc"><prop oor:name="FirstRun" oor:op="fuse"><value>false</value></prop></item>
<item oor:path="/org.openoffice.Setup/Office"><prop oor:name="ooSetupLastVersion" oor:op="fuse"><value>7.4</value></prop></item>
</oor:items>
)";

// Empty when the file cannot be read to its end: a file under /proc fails
// its read once its process has ended (a C++ file stream throws then).
std::string ReadFile(const fs::path& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    std::string content;
    char buffer[4096];
    ssize_t got = 0;
    // A result of 0 is the end of the file. An interrupted read is tried again; any other error
    // leaves the loop with got negative, and the part read so far is then dropped.
    while ((got = read(fd, buffer, sizeof buffer)) != 0) {
        if (got > 0)
            content.append(buffer, static_cast<size_t>(got));
        else if (errno != EINTR)
            break;
    }
    close(fd);
    return got == 0 ? content : std::string();
}

// Splits the form /proc uses for cmdline and environ: "a\0b\0" gives a and b. A last item without
// its NUL is kept too, and two NULs in a row give an empty item.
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

bool IsOfficeExecutable(const fs::path& processDir)
{
    std::error_code error;
    // The link cannot be read once the process has ended, and such a process counts as no office.
    const std::string name = fs::read_symlink(processDir / "exe", error).filename().string();
    return !error && (name == "soffice.bin" || name == "oosplash");
}

std::vector<std::string> SpawnEnvironment(const std::string& home, const std::string& face)
{
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view item(*entry);
        // Our own UNO runtime's settings are not the office's; a scratch HOME
        // replaces the user's, and with it the default profile. The Qt tests
        // run on Qt's offscreen platform, which would hide the KDE face's
        // windows.
        if (item.starts_with("URE_BOOTSTRAP=") || item.starts_with("SAL_USE_VCLPLUGIN=") ||
            item.starts_with("QT_QPA_PLATFORM=") ||
            (!home.empty() && (item.starts_with("HOME=") || item.starts_with("XDG_CONFIG_HOME="))))
            continue;
        env.emplace_back(item);
    }
    // The inherited HOME was left out above, so the child sees just one. With an empty home the
    // user's own HOME and XDG_CONFIG_HOME are passed on unchanged.
    if (!home.empty())
        env.push_back("HOME=" + home);
    env.push_back("SAL_USE_VCLPLUGIN=" + face);
    return env;
}

// The faces whose plugins an office process has mapped ("gtk3" for
// libvclplug_gtk3lo.so).
std::set<std::string> FacesMappedBy(pid_t pid)
{
    std::set<std::string> faces;
    const std::string maps = ReadFile(fs::path("/proc") / std::to_string(pid) / "maps");
    const std::string prefix = "/libvclplug_";
    for (size_t at = maps.find(prefix); at != std::string::npos; at = maps.find(prefix, at + 1)) {
        const size_t start = at + prefix.size();
        const size_t end = maps.find("lo.so", start);
        // The end must lie on the same line as the prefix, or the name would run into another
        // mapping. On a last line without a newline find gives npos, which is greater than end. A
        // library mapped in several pieces is found several times, and the set keeps one.
        if (end != std::string::npos && end > start && maps.find('\n', start) > end)
            faces.insert(maps.substr(start, end - start));
    }
    return faces;
}

// The mnemonic of a button of the office's save question
// (sfx/ui/querysavedialog.ui).
std::string MnemonicOf(const std::string& button)
{
    if (button == "Save")
        return "s";
    if (button == "Don’t Save")
        return "n";
    if (button == "Cancel")
        return "c";
    throw std::logic_error("the save question has no button " + button);
}

// The pointers lead into the strings' own buffers, so texts must outlive them and stay unchanged
// while they are in use. The null at the end is what closes an argv or envp array.
std::vector<char*> PointersTo(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Starts the program with its output and errors appended to log and returns its process id. With
// newSession that id is also the id of the new session and its process group, which lets
// SessionRuns and EndSession reach the group through the negative id.
pid_t Spawn(std::vector<std::string> args, std::vector<std::string> env, const std::string& log, bool newSession)
{
    std::vector<char*> argv = PointersTo(args);
    std::vector<char*> envp = PointersTo(env);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    // The actions run in the order they were added, so standard output is already the log when it
    // is duplicated.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    if (newSession)
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv.front(), &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself. The check comes after both destroy calls, so
    // they are made on failure as well.
    if (failed != 0)
        throw std::runtime_error("cannot start " + args.front());
    return child;
}

// Runs velmora-test-office-window with the arguments; its exit status (it
// bounds its own waits).
int RunOfficeWindowTool(std::vector<std::string> args)
{
    args.insert(args.begin(), VELMORA_TEST_OFFICE_WINDOW);
    std::vector<char*> argv = PointersTo(args);
    pid_t child = 0;
    // No file actions and the test's own environment: the tool writes its messages to the test's
    // output and opens the same display.
    if (posix_spawn(&child, argv.front(), nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start " + args.front());
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    // Status 2 means wrong use or no display, so it throws; status 1, the thing did not happen in
    // time, goes back to the caller as an ordinary result.
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 2)
        throw std::runtime_error(args.front() + " failed (no display?)");
    return WEXITSTATUS(status);
}

bool SessionRuns(pid_t session)
{
    // Signal 0 delivers nothing; the call just tells whether the process group exists.
    return kill(-session, 0) == 0;
}

}  // namespace

std::string DesktopOffice::UniqueName(const std::string& stem)
{
    // The process id keeps test processes apart and the counter the calls within one: in process
    // 4711 the first call with "velmora" gives velmora-test-4711-1, the next one ends in -2.
    static std::atomic<int> counter{0};
    return stem + "-test-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
}

DesktopOffice::DesktopOffice(Profile profile) : m_profile(profile)
{
    // An array and not a pointer to the literal, because mkdtemp writes the final name over the
    // six X.
    char folder[] = "/tmp/velmora-desktop-office-XXXXXX";
    if (mkdtemp(folder) == nullptr)
        throw std::runtime_error("no scratch folder");
    m_folder = folder;
    m_controlPipe = UniqueName("velmora-control");

    fs::path profileDir;
    // The two cases also decide how the office is recognised later: RunsOnProfile looks for
    // m_profileArgument in the first and for m_home in the second. In the first case m_home stays
    // empty, so SpawnEnvironment leaves the user's HOME alone.
    if (profile == Profile::OfItsOwn) {
        profileDir = fs::path(m_folder) / "profile";
        m_profileArgument = "-env:UserInstallation=file://" + profileDir.string();
    } else {
        m_home = m_folder + "/home";
        profileDir = fs::path(m_home) / ".config" / "libreoffice" / "4";
    }
    fs::create_directories(profileDir / "user");
    // Has to be there before the office is spawned, as it reads its profile while starting. The
    // temporary stream is closed at the end of the statement, so the text is on file by then.
    std::ofstream(profileDir / "user" / "registrymodifications.xcu") << kProfileSettings;

    std::vector<std::string> args{VELMORA_LIBREOFFICE_PROGRAM_DIR "/soffice"};
    if (!m_profileArgument.empty())
        args.push_back(m_profileArgument);
    args.push_back("--norestore");
    args.push_back("--accept=pipe,name=" + m_controlPipe + ";urp;");
    const std::string log = m_folder + "/office.log";
    m_session = Spawn(args, SpawnEnvironment(m_home, Face()), log, true);

    const auto deadline = std::chrono::steady_clock::now() + 90s;
    while (!TestOffice::Answers(m_controlPipe)) {
        if (std::chrono::steady_clock::now() >= deadline || !SessionRuns(m_session)) {
            // Read before EndSession, which removes the folder with the log in it.
            const std::string output = ReadFile(log);
            EndSession();
            throw std::runtime_error("the office did not answer on " + m_controlPipe + "; its output:\n" + output);
        }
        std::this_thread::sleep_for(250ms);
    }
    m_control = std::make_unique<TestOffice>(m_controlPipe);
    m_control->OpenAndSelectOnTheMainThread();
    // Through the X server only when the office's windows are X windows: an
    // office started natively on Wayland (GDK_BACKEND=wayland, as the Wayland
    // tests start it) has none to activate.
    if (!RunsNativelyOnWayland()) {
        // Called with the X id of a window to bring forward. The tool gets 30 seconds for it, and
        // any status but 0 makes the constructor fail.
        m_control->BringOpenedDocumentsToTheFront([](unsigned long window) {
            if (RunOfficeWindowTool({"activate", std::to_string(window), "30"}) != 0)
                throw std::runtime_error("the window of the opened document did not come to the front");
        });
    }
    // The destructor does not run for an object whose constructor threw, so the same two steps, in
    // the same order, are done here before the exception goes on.
    try {
        CheckFace();
    } catch (...) {
        m_control.reset();
        EndSession();
        throw;
    }
}

bool DesktopOffice::RunsNativelyOnWayland()
{
    const char* backend = std::getenv("GDK_BACKEND");
    return backend != nullptr && std::string_view(backend).starts_with("wayland");
}

std::string DesktopOffice::Face()
{
    const char* face = std::getenv("SAL_USE_VCLPLUGIN");
    // A variable that is set but empty counts as not set.
    return face != nullptr && *face != '\0' ? face : "gen";
}

// An office that cannot take the face it is asked for takes another one
// without a word (gen without a display for GTK, say): the tests would then
// pass on a face they did not run under.
void DesktopOffice::CheckFace() const
{
    std::set<std::string> faces;
    for (pid_t pid : OfficeProcesses()) {
        std::error_code error;
        // OfficeProcesses also returns oosplash, which is passed over here; the faces are read
        // from soffice.bin alone.
        if (fs::read_symlink(fs::path("/proc") / std::to_string(pid) / "exe", error).filename() == "soffice.bin")
            faces.merge(FacesMappedBy(pid));
    }
    // The KDE face is built on the Qt one and maps its plugin too.
    if (Face() == "kf5")
        faces.erase("qt5");
    // The whole set is compared, so no mapped face at all, or a second one beside the right one,
    // fails too.
    if (faces != std::set<std::string>{Face()}) {
        std::string took;
        for (const std::string& face : faces)
            took += " " + face;
        throw std::runtime_error("the office was to take the face " + Face() +
                                 ", it took:" + (took.empty() ? std::string(" none") : took));
    }
}

// The process ids keep the tool from answering a question with the same caption from another
// office. They are collected once, before the wait. If no process is left, the tool gets no PID,
// ends with status 2 and RunOfficeWindowTool throws.
bool DesktopOffice::AnswerSaveQuestion(const std::string& button, int seconds) const
{
    std::vector<std::string> args{"answer", "Save Document?", MnemonicOf(button), std::to_string(seconds)};
    for (pid_t pid : OfficeProcesses())
        args.push_back(std::to_string(pid));
    return RunOfficeWindowTool(args) == 0;
}

DesktopOffice::~DesktopOffice()
{
    // The control object goes first, while the office at the other end of the pipe is still there.
    m_control.reset();
    EndSession();
}

void DesktopOffice::EndSession()
{
    // The guard matters because of the minus sign: kill with -1 would signal every process the
    // user may signal, and with 0 the test's own group. The session is asked to end with SIGTERM,
    // given up to 10 seconds, and then killed.
    if (m_session > 1 && SessionRuns(m_session)) {
        kill(-m_session, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (SessionRuns(m_session) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(50ms);
        if (SessionRuns(m_session))
            kill(-m_session, SIGKILL);
    }
    if (m_session > 1) {
        int status = 0;
        // Collects the exit status of the child, which would otherwise stay behind as a zombie.
        waitpid(m_session, &status, 0);
    }
    // The id may be given to another process once the child is reaped, so it must not be signalled
    // again.
    m_session = 0;
    std::error_code error;
    // The pipe's socket file lies outside the scratch folder and has to be removed by name. The
    // error code keeps a file that is already gone from throwing.
    fs::remove(("/tmp/OSL_PIPE_" + std::to_string(getuid()) + "_" + m_controlPipe), error);
    fs::remove_all(m_folder, error);
}

std::string DesktopOffice::FileUrl(const std::string& name) const
{
    return "file://" + m_folder + "/" + name;
}

// Compares whole entries, so a longer path that merely begins with this profile's does not match.
// A process that ended meanwhile gives an empty file and therefore false.
bool DesktopOffice::RunsOnProfile(pid_t pid) const
{
    const fs::path dir = fs::path("/proc") / std::to_string(pid);
    if (m_profile == Profile::OfItsOwn) {
        for (const std::string& arg : NulSeparated(ReadFile(dir / "cmdline"))) {
            if (arg == m_profileArgument)
                return true;
        }
        return false;
    }
    for (const std::string& entry : NulSeparated(ReadFile(dir / "environ"))) {
        if (entry == "HOME=" + m_home)
            return true;
    }
    return false;
}

std::set<pid_t> DesktopOffice::OfficeProcesses() const
{
    std::set<pid_t> found;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        struct stat info {};
        // The tests run from left to right: only names made of digits are processes, which also
        // keeps std::stoi below from meeting other text, and stat fails for one that has just
        // ended.
        if (name.find_first_not_of("0123456789") != std::string::npos || stat(entry.path().c_str(), &info) != 0 ||
            info.st_uid != getuid() || !IsOfficeExecutable(entry.path()))
            continue;
        const pid_t pid = std::stoi(name);
        if (RunsOnProfile(pid))
            found.insert(pid);
    }
    return found;
}

std::set<pid_t> DesktopOffice::NewOfficeProcesses(const std::set<pid_t>& before) const
{
    std::set<pid_t> added;
    for (pid_t pid : OfficeProcesses()) {
        if (!before.contains(pid))
            added.insert(pid);
    }
    return added;
}

bool DesktopOffice::WaitUntilEnded(int seconds) const
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // The processes are looked for before the clock is, so 0 seconds still makes one full check.
    while (!OfficeProcesses().empty()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(100ms);
    }
    return true;
}

Bystander::Bystander(const std::string& title)
{
    int fds[2];
    // Both ends close by themselves when the child starts its program; the copy made on its
    // standard output does not carry that flag and stays open.
    if (pipe2(fds, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe for the bystander");
    std::vector<std::string> args{VELMORA_TEST_BYSTANDER, title};
    std::vector<char*> argv = PointersTo(args);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    const int failed = posix_spawn(&m_pid, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's writing end open, the read below would never see the end of the pipe if
    // the bystander died without a line.
    close(fds[1]);
    if (failed != 0) {
        close(fds[0]);
        throw std::runtime_error("cannot start the bystander");
    }
    // Its first line is the window id, written once the window is mapped.
    std::string line;
    char c = 0;
    // Stops at the newline or at the end of the pipe. If nothing came, the line is empty, strtoul
    // gives 0, and the constructor throws.
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        line += c;
    close(fds[0]);
    m_window = std::strtoul(line.c_str(), nullptr, 10);
    if (m_window == 0)
        throw std::runtime_error("the bystander did not map its window");
}

Bystander::~Bystander()
{
    // Running also reaps a child that has ended, so the signal goes only to one not yet waited
    // for.
    if (Running()) {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, &m_status, 0);
    }
}

bool Bystander::Running()
{
    // -1 stands for not reaped yet. Once a status is stored the process id may belong to someone
    // else, so it is not waited for again.
    if (m_status != -1)
        return false;
    int status = 0;
    // WNOHANG returns 0 at once while the child runs, and its id when it has ended.
    if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
        m_status = status;
        return false;
    }
    return true;
}

}  // namespace velmora::testing
