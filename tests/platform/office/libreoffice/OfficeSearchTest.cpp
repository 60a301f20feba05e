// However many offices there are, one search of the link ends within its one
// limit: offices that take the request to listen and never do (half started)
// use up the search, not a limit each.
#include "TestLinks.h"
#include "platform/office/libreoffice/OfficePipe.h"
#include "tests/platform/office/libreoffice/FakeOfficeProgram.h"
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

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// An office installed by root whose launcher says it handed the request on
// (and leaves a mark), while the office itself never listens.
using HalfStartedOffice = testing::FakeOfficeProgram;

TEST(OfficeSearchTest, TenHalfStartedOfficesEndOneSearchWithinItsLimit)
{
    if (getuid() != 0)
        GTEST_SKIP() << "only root can install a program the way root does";
    char folder[] = "/run/velmora-test-search-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const fs::path root = folder;
    fs::permissions(root, fs::perms(0755));
    std::vector<std::unique_ptr<HalfStartedOffice>> offices;
    std::vector<pid_t> pids;
    for (int i = 0; i < 10; ++i) {
        offices.push_back(
            std::make_unique<HalfStartedOffice>(root / ("office-" + std::to_string(i)) / "program", 120));
        fs::permissions(root / ("office-" + std::to_string(i)) / "program", fs::perms(0755));
        fs::permissions(root / ("office-" + std::to_string(i)), fs::perms(0755));
        ASSERT_TRUE(offices.back()->Start());
        pids.push_back(offices.back()->Pid());
    }
    const std::string base = "velmora-test-search-" + std::to_string(getpid());
    velmora::testing::RecordingClipboard clipboard;
    const OfficeLinks links = velmora::testing::TestLinks(clipboard, {base, [pids](const OfficeProcess& office) {
                                                                          return std::find(pids.begin(), pids.end(),
                                                                                           office.pid) != pids.end();
                                                                      }});

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(links.wordProcessor->Attach(), velmora::AttachFailure::OfficeDoesNotAnswer)
        << "offices that never answer are said to give no answer in time";
    const auto took = std::chrono::steady_clock::now() - start;

    EXPECT_LT(took, 12s) << "the search took " << std::chrono::duration_cast<std::chrono::milliseconds>(took).count()
                         << " ms";
    EXPECT_TRUE(offices.front()->Launched()) << "the offices were never asked";
    offices.clear();
    std::error_code ignored;
    fs::remove_all(root, ignored);
    fs::remove_all(PipeSocketPath(base + "-offices"), ignored);
}

}  // namespace
}  // namespace velmora::libreoffice
