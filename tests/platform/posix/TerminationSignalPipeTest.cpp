/*
 * Raises real signals in the test process and watches them arrive through TerminationSignalPipe:
 * the descriptor turns readable, and TakeLastSignal empties it and returns the signal. The pipe
 * object must exist before a signal is raised, or the default action would end the test run.
 * Signal handlers are shared by the whole process.
 */
#include "platform/posix/TerminationSignalPipe.h"

#include <gtest/gtest.h>

#include <poll.h>

#include <csignal>

namespace velmora {
namespace {

bool Readable(int descriptor)
{
    pollfd watched{descriptor, POLLIN, 0};
    return poll(&watched, 1, 0) == 1 && (watched.revents & POLLIN) != 0;
}

// Takes a signal number and returns its current handler; with nullptr as the new action, sigaction
// changes nothing.
void (*HandlerOf(int signalNumber))(int)
{
    struct sigaction current = {};
    sigaction(signalNumber, nullptr, &current);
    return current.sa_handler;
}

class TerminationSignal : public ::testing::TestWithParam<int> {};

TEST_P(TerminationSignal, ReachesThePipeInsteadOfEndingTheProcess)
{
    TerminationSignalPipe pipe;
    EXPECT_FALSE(Readable(pipe.ReadDescriptor()));
    // raise returns after the handler has run, so no waiting is needed before the check.
    std::raise(GetParam());
    EXPECT_TRUE(Readable(pipe.ReadDescriptor()));
    EXPECT_EQ(pipe.TakeLastSignal(), GetParam());
    EXPECT_FALSE(Readable(pipe.ReadDescriptor())) << "the pipe was not emptied";
    EXPECT_EQ(pipe.TakeLastSignal(), 0);
}

INSTANTIATE_TEST_SUITE_P(EachSignal, TerminationSignal, ::testing::Values(SIGTERM, SIGHUP, SIGINT));

TEST(TerminationSignalPipe, SeveralSignalsAreOneRequestOfTheLast)
{
    TerminationSignalPipe pipe;
    std::raise(SIGHUP);
    std::raise(SIGTERM);
    EXPECT_EQ(pipe.TakeLastSignal(), SIGTERM);
}

// As under nohup: the hang-up stays ignored, the request to terminate is
// still taken; at the end every handled signal has its default action back.
TEST(TerminationSignalPipe, KeepsAHangUpIgnoredAtStartAndRestoresTheDefaults)
{
    std::signal(SIGHUP, SIG_IGN);
    std::signal(SIGTERM, SIG_IGN);
    {
        TerminationSignalPipe pipe;
        EXPECT_EQ(HandlerOf(SIGHUP), SIG_IGN);
        std::raise(SIGHUP);
        EXPECT_EQ(pipe.TakeLastSignal(), 0);
        std::raise(SIGTERM);
        EXPECT_EQ(pipe.TakeLastSignal(), SIGTERM);
    }
    EXPECT_EQ(HandlerOf(SIGHUP), SIG_IGN);
    // SIGTERM was ignored before, yet ends with the default action: the earlier setting is not
    // brought back.
    EXPECT_EQ(HandlerOf(SIGTERM), SIG_DFL);
    EXPECT_EQ(HandlerOf(SIGINT), SIG_DFL);
    std::signal(SIGHUP, SIG_DFL);
}

}  // namespace
}  // namespace velmora
