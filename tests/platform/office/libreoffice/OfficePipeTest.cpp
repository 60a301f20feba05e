// Who may reach the office link without an office: the folder of pipes is
// the user's alone, and only an office installed by root is ever asked to
// listen (its launcher is what the backend runs).
#include "TestLinks.h"
#include "platform/office/libreoffice/OfficePipe.h"
#include "tests/platform/office/libreoffice/FakeOfficeProgram.h"
#include "tests/support/RecordingClipboard.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace velmora::libreoffice {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

std::string UniqueBase(const std::string& what)
{
    return "velmora-test-" + what + "-" + std::to_string(getpid());
}

bool IsRoot()
{
    return getuid() == 0;
}

// Every folder of pipes of the base, and whatever a test put beside them.
void RemovePipeFolders(const std::string& base)
{
    const fs::path first = PipeSocketPath(base);
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(first.parent_path(), ignored)) {
        if (entry.path().string().starts_with(first.string()))
            fs::remove_all(entry.path(), ignored);
    }
}

// What stands on a name of the folder's form before the backend looks.
struct FolderCase {
    const char* name;
    std::function<void(const std::string& path)> arrange;
    // Whether the folder there is the one taken; else a new one is made.
    bool taken;
    bool needsRoot = false;
};

void PrintTo(const FolderCase& c, std::ostream* os)
{
    *os << c.name;
}

class PipeFolderTest : public ::testing::TestWithParam<FolderCase> {
protected:
    void TearDown() override { RemovePipeFolders(m_base); }

    const std::string m_base = UniqueBase("folder");
};

TEST_P(PipeFolderTest, OnlyAFolderOfOursThatNoOneElseMayEnterIsTaken)
{
    if (GetParam().needsRoot && !IsRoot())
        GTEST_SKIP() << "only root can make a folder of another user";
    const std::string arranged = m_base + ".aaaaaa";
    GetParam().arrange(PipeSocketPath(arranged));

    const std::optional<std::string> folder = PrivatePipeFolder(m_base);

    ASSERT_TRUE(folder.has_value());
    EXPECT_EQ(*folder == arranged, GetParam().taken) << *folder;
    struct stat info {};
    ASSERT_EQ(lstat(PipeSocketPath(*folder).c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_uid, getuid());
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    EXPECT_EQ(PrivatePipeFolder(m_base), folder) << "the same folder is taken again";
}

INSTANTIATE_TEST_SUITE_P(
    OnAName, PipeFolderTest,
    ::testing::Values(FolderCase{"Nothing", [](const std::string&) {}, false},
                      FolderCase{"OurPrivateFolder", [](const std::string& p) { mkdir(p.c_str(), 0700); }, true},
                      FolderCase{"OurFolderOthersMayEnter",
                                 [](const std::string& p) {
                                     mkdir(p.c_str(), 0700);
                                     chmod(p.c_str(), 0755);
                                 },
                                 false},
                      FolderCase{"LinkToOurPrivateFolder",
                                 [](const std::string& p) {
                                     mkdir((p + "-target").c_str(), 0700);
                                     (void)!symlink((p + "-target").c_str(), p.c_str());
                                 },
                                 false},
                      FolderCase{"File", [](const std::string& p) { std::ofstream(p) << "x"; }, false},
                      FolderCase{"Fifo", [](const std::string& p) { mkfifo(p.c_str(), 0666); }, false},
                      FolderCase{"AnotherUsersFolder",
                                 [](const std::string& p) {
                                     mkdir(p.c_str(), 0700);
                                     (void)!chown(p.c_str(), kNobody, kNobody);
                                 },
                                 false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A program called soffice.bin that runs on our display, with a launcher
// beside it that leaves a mark when it runs.
class FakeOffice : public testing::FakeOfficeProgram {
public:
    explicit FakeOffice(const fs::path& folder) : FakeOfficeProgram(folder, 60) {}
};

// Where the fake office is installed, and whether its launcher may run.
struct InstallCase {
    const char* name;
    // Under a folder that only root may change (else under /tmp).
    bool underRootOnlyFolder;
    std::function<void(const fs::path& program)> weaken;
    bool launched;
    // What happens to the installation once the office runs (an upgrade).
    std::function<void(const fs::path& program)> afterStart = {};
};

// The office's program replaced as a package manager does: a new file
// renamed over the old one, which lives on for the running process alone.
void ReplaceProgram(const fs::path& program, uid_t owner)
{
    fs::copy_file(program / "soffice.bin", program / "soffice.bin.new");
    (void)!chown((program / "soffice.bin.new").c_str(), owner, owner);
    fs::rename(program / "soffice.bin.new", program / "soffice.bin");
}

void PrintTo(const InstallCase& c, std::ostream* os)
{
    *os << c.name;
}

class LauncherTest : public ::testing::TestWithParam<InstallCase> {
protected:
    void TearDown() override
    {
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
    char folder[] = "/run/velmora-test-office-XXXXXX";
    char userFolder[] = "/tmp/velmora-test-office-XXXXXX";
    char* made = c.underRootOnlyFolder ? mkdtemp(folder) : mkdtemp(userFolder);
    ASSERT_NE(made, nullptr);
    m_root = made;
    fs::permissions(m_root, fs::perms(0755));
    const fs::path program = m_root / "program";
    FakeOffice office(program);
    fs::permissions(program, fs::perms(0755));
    if (c.weaken)
        c.weaken(program);
    ASSERT_TRUE(office.Start());
    if (c.afterStart)
        c.afterStart(program);

    const pid_t pid = office.Pid();
    const OfficeLinks links = velmora::testing::TestLinks(
        clipboard, {UniqueBase("launcher"), [pid](const OfficeProcess& o) { return o.pid == pid; }});
    // An office whose launcher ran but which never listens does not answer;
    // one that is never asked counts as none.
    EXPECT_EQ(links.wordProcessor->Attach(),
              c.launched ? velmora::AttachFailure::OfficeDoesNotAnswer : velmora::AttachFailure::NotRunning);

    EXPECT_EQ(office.Launched(), c.launched);
    RemovePipeFolders(UniqueBase("launcher"));
}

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
                    [](const fs::path& p) { (void)!chown((p / "soffice").c_str(), kNobody, kNobody); }, false},
        InstallCase{"ProgramReplacedByRoot", true, {}, true, [](const fs::path& p) { ReplaceProgram(p, 0); }},
        InstallCase{"ProgramReplacedByAnotherUsers",
                    true,
                    {},
                    false,
                    [](const fs::path& p) { ReplaceProgram(p, kNobody); }}),
    [](const auto& info) { return std::string(info.param.name); });

unsigned long long StartTimeOf(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int i = 0; i < 20; ++i)
        fields >> field;
    return std::stoull(field);
}

// A socket at the path that nothing listens on any more.
void LeftBehindSocket(const std::string& path)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << path;
    close(fd);
}

TEST(PipeCleanupTest, SocketsOfEndedOfficesGoAndThoseOfARunningOneStay)
{
    char made[] = "/tmp/velmora-test-office-XXXXXX";
    ASSERT_NE(mkdtemp(made), nullptr);
    const fs::path root = made;
    const std::string base = UniqueBase("cleanup");
    {
        FakeOffice office(root / "program");
        ASSERT_TRUE(office.Start());
        const std::optional<std::string> folder = PrivatePipeFolder(base);
        ASSERT_TRUE(folder.has_value());
        const std::string running = std::to_string(office.Pid()) + "-" + std::to_string(StartTimeOf(office.Pid()));
        const std::string ended = std::to_string(office.Pid()) + "-" + std::to_string(StartTimeOf(office.Pid()) + 1);
        const std::string notAnOffice = std::to_string(getpid()) + "-" + std::to_string(StartTimeOf(getpid()));
        for (const std::string& name : {running + "-aaaaaa", ended + "-bbbbbb", notAnOffice + "-cccccc"})
            LeftBehindSocket(PipeSocketPath(*folder + "/" + name));

        RemovePipesOfEndedOffices(*folder);

        EXPECT_EQ(InspectPipeSocket(PipeSocketPath(*folder + "/" + running + "-aaaaaa")), PipeSocketState::Ours);
        EXPECT_EQ(InspectPipeSocket(PipeSocketPath(*folder + "/" + ended + "-bbbbbb")), PipeSocketState::Absent);
        EXPECT_EQ(InspectPipeSocket(PipeSocketPath(*folder + "/" + notAnOffice + "-cccccc")),
                  PipeSocketState::Absent);
    }
    RemovePipeFolders(base);
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

}  // namespace
}  // namespace velmora::libreoffice
