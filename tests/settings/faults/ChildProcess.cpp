/*
 * Runs a test body in a forked process, so that a crash, a hang or a change to process-wide state
 * does not reach the test program. The body's report returns through a pipe: empty text means
 * passed, text beginning with kSkipMarker means skipped, and anything else is a failure.
 */
#include "ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora::testing {
namespace {

// A pipe may accept part of the text, so writing resumes after the bytes already taken.
void WriteAllTo(int fd, const std::string& text)
{
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t put = write(fd, text.data() + written, text.size() - written);
        if (put <= 0 && errno != EINTR)
            return;
        if (put > 0)
            written += static_cast<size_t>(put);
    }
}

std::string ReadAllFrom(int fd)
{
    std::string text;
    char buffer[512];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return text;
        text.append(buffer, static_cast<size_t>(got));
    }
}

}  // namespace

ChildOutcome RunInChild(const ChildBody& body, unsigned timeoutSeconds)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {ChildOutcome::Kind::Failed, std::string("pipe: ") + std::strerror(errno)};
    const pid_t child = fork();
    if (child < 0)
        return {ChildOutcome::Kind::Failed, std::string("fork: ") + std::strerror(errno)};
    if (child == 0) {
        close(pipeEnds[0]);
        // SIGALRM ends a child that hangs, unless the body handles it, and the parent reports a
        // timeout.
        alarm(timeoutSeconds);
        std::string report;
        try {
            report = body();
        } catch (const std::exception& error) {
            report = std::string("exception: ") + error.what();
        }
        WriteAllTo(pipeEnds[1], report);
        close(pipeEnds[1]);
        // Skips exit handlers and the flushing of stdio buffers copied from the parent, which
        // would print their content twice.
        _exit(0);
    }
    // While the parent holds this end open, its read would not see the end of the data.
    close(pipeEnds[1]);
    // Read before waiting: a child with a report larger than the pipe's buffer would otherwise
    // block while the parent waits for it.
    const std::string report = ReadAllFrom(pipeEnds[0]);
    close(pipeEnds[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    if (WIFSIGNALED(status))
        return {ChildOutcome::Kind::Failed, "the child ended by signal " + std::to_string(WTERMSIG(status)) +
                                                (WTERMSIG(status) == SIGALRM ? " (timed out)" : "")};
    if (report.rfind(kSkipMarker, 0) == 0)
        return {ChildOutcome::Kind::Skipped, report.substr(std::strlen(kSkipMarker))};
    return {report.empty() ? ChildOutcome::Kind::Passed : ChildOutcome::Kind::Failed, report};
}

}  // namespace velmora::testing
