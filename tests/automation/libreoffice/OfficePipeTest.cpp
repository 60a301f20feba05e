// Who may reach the office link without an office: the folder of pipes is
// the user's alone, and only an office installed by root is ever asked to
// listen (its launcher is what the backend runs).
#include "platform/automation/RunningObjectTable.h"
#include "platform/automation/libreoffice/LibreOfficeBackends.h"
#include "platform/automation/libreoffice/LibreOfficeBackendsForTests.h"
#include "platform/automation/libreoffice/OfficePipe.h"
#include "tests/support/RecordingClipboard.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace velmora::libreoffice {
namespace {

using namespace automation;
namespace fs = std::filesystem;

// Checks two decisions of the LibreOffice link: whether a folder for pipes may be used, and
// whether the launcher beside a running office may be run. The folder tests put something on the
// path first and then look at what MakePrivatePipeFolder returns and leaves there. The launcher
// tests install a FakeOffice, weaken one thing about it, start it and ask the running object table
// for Word; the mark the launcher leaves shows whether it ran. Cases that need files of another
// user or a root-only place are skipped unless the test runs as root.
constexpr uid_t kNobody = 65534;

std::string UniqueBase(const std::string& what)
{
    // The same argument gives the same name throughout one process, for example
    // velmora-test-launcher-1234, so the clean-up can work out the path again.
    return "velmora-test-" + what + "-" + std::to_string(getpid());
}

bool IsRoot()
{
    return getuid() == 0;
}

// What stands on the folder's path before the backend makes it.
struct FolderCase {
    const char* name;
    // Runs before the backend sees the path; it may leave the path empty.
    std::function<void(const std::string& path)> arrange;
    bool usable;
    // Set where the case gives a folder away with chown, which takes root.
    bool needsRoot = false;
};

// GoogleTest finds this overload by the argument's type and prints the name in its messages
// instead of the raw bytes.
void PrintTo(const FolderCase& c, std::ostream* os)
{
    *os << c.name;
}

class PipeFolderTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(PipeFolderTest, OnlyAFolderOfOursThatNoOneElseMayEnterIsUsed)
{
    if (GetParam().needsRoot && !IsRoot())
        GTEST_SKIP() << "only root can make a folder of another user";
    const std::string base = UniqueBase(GetParam().name);
    // The backend is given the bare base and adds the ending itself; the test must build the same
    // path to arrange and inspect it.
    const std::string path = PipeSocketPath(base + "-offices");
    GetParam().arrange(path);

    EXPECT_EQ(MakePrivatePipeFolder(base), GetParam().usable);

    struct stat info {};
    if (GetParam().usable) {
        // Unlike stat, lstat does not follow a link, so a link on the path could not pass with the
        // mode of its target. The mask drops the file type and keeps the permission bits, which
        // must be exactly 0700.
        ASSERT_EQ(lstat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0700u);
    }
    std::error_code ignored;
    fs::remove_all(path, ignored);
    // Removing a link leaves its target behind, so the link case's folder goes separately.
    fs::remove_all(path + "-target", ignored);
}

INSTANTIATE_TEST_SUITE_P(
    OnThePath, PipeFolderTest,
    ::testing::Values(FolderCase{"Nothing", [](const std::string&) {}, true},
                      FolderCase{"OurPrivateFolder", [](const std::string& p) { mkdir(p.c_str(), 0700); }, true},
                      FolderCase{"OurFolderOthersMayEnter",
                                 [](const std::string& p) {
                                     mkdir(p.c_str(), 0700);
                                     // The umask can take bits away from mkdir's mode but not from
                                     // chmod's. 0711 lets others pass through without listing or
                                     // writing, and that alone must be enough for a refusal.
                                     chmod(p.c_str(), 0711);
                                 },
                                 false},
                      FolderCase{"LinkToOurPrivateFolder",
                                 [](const std::string& p) {
                                     // The target would be accepted if it stood on the path
                                     // itself, so the refusal comes from the link.
                                     mkdir((p + "-target").c_str(), 0700);
                                     (void)!symlink((p + "-target").c_str(), p.c_str());
                                 },
                                 false},
                      FolderCase{"File", [](const std::string& p) { std::ofstream(p) << "x"; }, false},
                      FolderCase{"AnotherUsersFolder",
                                 [](const std::string& p) {
                                     // The mode is the accepted 0700; only the owner differs.
                                     mkdir(p.c_str(), 0700);
                                     (void)!chown(p.c_str(), kNobody, kNobody);
                                 },
                                 false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A program called soffice.bin that runs on our display, with a launcher
// beside it that leaves a mark when it runs.
class FakeOffice {
public:
    explicit FakeOffice(const fs::path& folder) : m_folder(folder)
    {
        fs::create_directories(folder);
        // A real binary is needed: for a script, /proc would show the interpreter and not
        // soffice.bin.
        fs::copy_file("/bin/sleep", folder / "soffice.bin", fs::copy_options::overwrite_existing);
        std::ofstream(folder / "soffice") << "#!/bin/sh\ntouch \"$(dirname \"$0\")/launched\"\n";
        // Sets the modes outright, whatever the umask, so that each case weakens a known starting
        // point.
        fs::permissions(folder / "soffice", fs::perms(0755));
        fs::permissions(folder / "soffice.bin", fs::perms(0755));
    }

    ~FakeOffice()
    {
        // The value is 0 before Start and -1 after a failed fork; kill would take these for the
        // process group or for every process it may signal.
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            // Collects the killed child, which would otherwise remain as a zombie.
            waitpid(m_pid, nullptr, 0);
        }
    }

    // Runs soffice.bin and waits until /proc shows it under that name.
    bool Start()
    {
        const std::string program = (m_folder / "soffice.bin").string();
        m_pid = fork();
        if (m_pid == 0) {
            execl(program.c_str(), "soffice.bin", "60", static_cast<char*>(nullptr));
            // Reached only if execl fails. _exit leaves without running the exit handlers and
            // flushing the buffers copied from the test program.
            _exit(127);
        }
        // Until the exec is done, the link still names the test program. 200 tries of 10 ms give
        // it at least 2 seconds; a link that cannot be read yields an empty name and another try.
        for (int i = 0; i < 200; ++i) {
            std::error_code error;
            if (fs::read_symlink("/proc/" + std::to_string(m_pid) + "/exe", error).filename() == "soffice.bin")
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    pid_t Pid() const { return m_pid; }
    bool Launched() const { return fs::exists(m_folder / "launched"); }

private:
    fs::path m_folder;
    pid_t m_pid = 0;
};

// Where the fake office is installed, and whether its launcher may run.
struct InstallCase {
    const char* name;
    // Under a folder that only root may change (else under /tmp).
    bool underRootOnlyFolder;
    // Changes the finished installation before the office starts; when empty, everything stays as
    // installed.
    std::function<void(const fs::path& program)> weaken;
    bool launched;
};

void PrintTo(const InstallCase& c, std::ostream* os)
{
    *os << c.name;
}

class LauncherTest : public ::testing::TestWithParam<InstallCase> {
protected:
    // Also runs after a failed assertion or a skip, when m_root may still be empty. The backends
    // go while the clipboard they were registered with still exists.
    void TearDown() override
    {
        RevokeLibreOfficeBackends();
        std::error_code ignored;
        if (!m_root.empty())
            fs::remove_all(m_root, ignored);
    }

    fs::path m_root;
    velmora::testing::RecordingClipboard clipboard;
};

TEST_P(LauncherTest, OnlyTheLauncherOfAnOfficeInstalledByRootRuns)
{
    const InstallCase& c = GetParam();
    if (c.underRootOnlyFolder && !IsRoot())
        GTEST_SKIP() << "only root can install a program the way root does";
    // mkdtemp writes the final name into the array and returns a pointer to it, hence writable
    // arrays that live as long as the test body.
    char folder[] = "/run/velmora-test-office-XXXXXX";
    char userFolder[] = "/tmp/velmora-test-office-XXXXXX";
    char* made = c.underRootOnlyFolder ? mkdtemp(folder) : mkdtemp(userFolder);
    ASSERT_NE(made, nullptr);
    m_root = made;
    // mkdtemp makes the folder 0700; this gives it the mode of an ordinary installed folder.
    fs::permissions(m_root, fs::perms(0755));
    const fs::path program = m_root / "program";
    FakeOffice office(program);
    fs::permissions(program, fs::perms(0755));
    if (c.weaken)
        c.weaken(program);
    ASSERT_TRUE(office.Start());

    const pid_t pid = office.Pid();
    // The filter admits the fake office alone, so a real one on the same machine plays no part.
    RegisterLibreOfficeBackends(clipboard,
                                {UniqueBase("launcher"), [pid](const OfficeProcess& o) { return o.pid == pid; }});
    std::shared_ptr<AutomationObject> word;
    // Unavailable in every case, even when the launcher runs, because a copy of sleep never
    // listens. Only the mark tells the cases apart.
    EXPECT_EQ(RunningObjectTable::Instance().GetActiveObject(kWordApplicationClassId, word), kUnavailable);

    EXPECT_EQ(office.Launched(), c.launched);
    std::error_code ignored;
    fs::remove_all(PipeSocketPath(UniqueBase("launcher") + "-offices"), ignored);
}

// The root-only cases after the first each change one thing in an installation that is otherwise
// accepted: the folder's mode or owner, the program's mode, or the launcher's owner.
INSTANTIATE_TEST_SUITE_P(
    Installations, LauncherTest,
    ::testing::Values(
        InstallCase{"InstalledByRoot", true, {}, true}, InstallCase{"UnderAFolderAnyoneMayWrite", false, {}, false},
        InstallCase{"FolderWritableByGroup", true, [](const fs::path& p) { fs::permissions(p, fs::perms(0775)); },
                    false},
        InstallCase{"FolderOfAnotherUser", true, [](const fs::path& p) { (void)!chown(p.c_str(), kNobody, kNobody); },
                    false},
        InstallCase{"ProgramWritableByOthers", true,
                    [](const fs::path& p) { fs::permissions(p / "soffice.bin", fs::perms(0757)); }, false},
        InstallCase{"LauncherOfAnotherUser", true,
                    [](const fs::path& p) { (void)!chown((p / "soffice").c_str(), kNobody, kNobody); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora::libreoffice
