// However many offices there are, one search of the link ends within its one
// limit: offices that take the request to listen and never do (half started)
// use up the search, not a limit each.
#include "platform/automation/RunningObjectTable.h"
#include "platform/automation/libreoffice/LibreOfficeBackends.h"
#include "platform/automation/libreoffice/LibreOfficeBackendsForTests.h"
#include "platform/automation/libreoffice/OfficePipe.h"
#include "tests/support/RecordingClipboard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace velmora::libreoffice {
namespace {

using namespace automation;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

// An office installed by root whose launcher says it handed the request on
// (and leaves a mark), while the office itself never listens.
class HalfStartedOffice {
public:
    explicit HalfStartedOffice(const fs::path& folder) : m_folder(folder)
    {
        // Missing parents are made too, with modes that depend on the umask; the next line settles
        // only the innermost folder, and the test sets the one above it.
        fs::create_directories(folder);
        fs::permissions(folder, fs::perms(0755));
        fs::copy_file("/bin/sleep", folder / "soffice.bin", fs::copy_options::overwrite_existing);
        // The script ends with the status of touch, so it reports success although nothing has
        // begun to listen.
        std::ofstream(folder / "soffice") << "#!/bin/sh\ntouch \"$(dirname \"$0\")/launched\"\n";
        fs::permissions(folder / "soffice", fs::perms(0755));
        fs::permissions(folder / "soffice.bin", fs::perms(0755));
    }
    ~HalfStartedOffice()
    {
        // Only a real child may be signalled: 0 or -1 would address a whole group of processes.
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }
    // A copy would hold the same process id, and both destructors would kill and collect it.
    HalfStartedOffice(const HalfStartedOffice&) = delete;
    HalfStartedOffice& operator=(const HalfStartedOffice&) = delete;

    // Runs soffice.bin and waits until /proc shows it under that name.
    bool Start()
    {
        const std::string program = (m_folder / "soffice.bin").string();
        m_pid = fork();
        if (m_pid == 0) {
            // 120 seconds outlast the test: ten starts of about 2 seconds at worst and a search of
            // under 12 come to some 32.
            execl(program.c_str(), "soffice.bin", "120", static_cast<char*>(nullptr));
            _exit(127);
        }
        // Polls for at least 2 seconds, because between fork and exec the link still shows the
        // test program.
        for (int i = 0; i < 200; ++i) {
            std::error_code error;
            if (fs::read_symlink("/proc/" + std::to_string(m_pid) + "/exe", error).filename() == "soffice.bin")
                return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }

    pid_t Pid() const { return m_pid; }
    bool Launched() const { return fs::exists(m_folder / "launched"); }

private:
    fs::path m_folder;
    pid_t m_pid = 0;
};

TEST(OfficeSearchTest, TenHalfStartedOfficesEndOneSearchWithinItsLimit)
{
    if (getuid() != 0)
        GTEST_SKIP() << "only root can install a program the way root does";
    char folder[] = "/run/velmora-test-search-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const fs::path root = folder;
    fs::permissions(root, fs::perms(0755));
    // The class cannot be copied, so the vector holds pointers; the offices stay where they are
    // while it grows.
    std::vector<std::unique_ptr<HalfStartedOffice>> offices;
    std::vector<pid_t> pids;
    for (int i = 0; i < 10; ++i) {
        offices.push_back(std::make_unique<HalfStartedOffice>(root / ("office-" + std::to_string(i)) / "program"));
        fs::permissions(root / ("office-" + std::to_string(i)), fs::perms(0755));
        ASSERT_TRUE(offices.back()->Start());
        pids.push_back(offices.back()->Pid());
    }
    const std::string base = "velmora-test-search-" + std::to_string(getpid());
    velmora::testing::RecordingClipboard clipboard;
    // The filter keeps its own copy of the ids, which is complete only now that all ten have
    // started; other offices on the machine are left out.
    RegisterLibreOfficeBackends(clipboard, {base, [pids](const OfficeProcess& office) {
                                                return std::find(pids.begin(), pids.end(), office.pid) != pids.end();
                                            }});

    // The steady clock is not moved by changes to the system time, which would falsify the
    // measured span.
    const auto start = std::chrono::steady_clock::now();
    std::shared_ptr<AutomationObject> word;
    EXPECT_EQ(RunningObjectTable::Instance().GetActiveObject(kWordApplicationClassId, word), kTimedOut)
        << "offices that never answer are said to give no answer in time";
    const auto took = std::chrono::steady_clock::now() - start;

    // The bound is for the whole search: with a limit of its own for each office, even 1.2 seconds
    // apiece would reach 12 for ten and fail.
    EXPECT_LT(took, 12s) << "the search took " << std::chrono::duration_cast<std::chrono::milliseconds>(took).count()
                         << " ms";
    // Without this check the test could pass on a search that never asked. Only the first is
    // checked, since the time may run out before the others have their turn.
    EXPECT_TRUE(offices.front()->Launched()) << "the offices were never asked";
    RevokeLibreOfficeBackends();
    // Kills and collects the processes before their program folders are removed.
    offices.clear();
    std::error_code ignored;
    fs::remove_all(root, ignored);
    fs::remove_all(PipeSocketPath(base + "-offices"), ignored);
}

}  // namespace
}  // namespace velmora::libreoffice
