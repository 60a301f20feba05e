// Attaches to the office as a delivery into the word processor does, in a
// process of its own, and types the text at the selection. Usage:
//   velmora-test-office-attach PIPE PROFILE_URL TEXT [--threads-at-exit]
// With --threads-at-exit it prints, as the last thing at exit, how many
// threads the process still has.
// PIPE is the endpoint's pipe base, PROFILE_URL the office's profile (only
// that office is asked). Exit status 0 when the text was typed.
//
// A test process that holds a UNO bridge to the office of its own (its hands
// on the office) must not make the backend's bridges to the same office over
// new pipes beside it: a bridge whose objects another bridge of the process
// knows already ends itself, now and then in the middle of its handshake.
// The program holds one bridge per office, so it never meets this.
#include "TestEndpoint.h"
#include "platform/office/libreoffice/WriterLink.h"
#include "tests/support/RecordingClipboard.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace {

// Registered before anything of the link, so it runs after the link's own
// exit handlers: the threads still there then would meet the teardown of the
// UNO runtime.
void ReportThreadsLeft()
{
    std::error_code error;
    auto threads = std::distance(std::filesystem::directory_iterator("/proc/self/task", error),
                                 std::filesystem::directory_iterator());
    std::printf("threads at exit: %ld\n", static_cast<long>(threads));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace velmora;
    if (argc != 4 && !(argc == 5 && std::string(argv[4]) == "--threads-at-exit")) {
        std::cerr << "usage: velmora-test-office-attach PIPE PROFILE_URL TEXT [--threads-at-exit]\n";
        return 2;
    }
    if (argc == 5)
        std::atexit(ReportThreadsLeft);
    testing::RecordingClipboard clipboard;
    libreoffice::WriterLink word(clipboard, {testing::TestEndpoint(argv[1], argv[2]), {}, {}});
    const bool typed = word.Attach() == AttachFailure::None && word.TypeText(argv[3]).Succeeded();
    return typed ? 0 : 1;
}
