#pragma once

#include <vector>

namespace velmora {

// Turns SIGTERM, SIGHUP and SIGINT into bytes on a pipe, so that the program
// can end in order on its own thread instead of being cut off. The handlers
// only write the signal's number into the pipe; whoever waits on
// ReadDescriptor() (an event loop) calls TakeLastSignal() when it becomes
// readable. A hang-up or interrupt ignored at start stays ignored. The
// default actions come back when the instance ends. One instance at a time.
class TerminationSignalPipe {
public:
    // Throws std::runtime_error when no pipe can be made.
    TerminationSignalPipe();
    ~TerminationSignalPipe();

    TerminationSignalPipe(const TerminationSignalPipe&) = delete;
    TerminationSignalPipe& operator=(const TerminationSignalPipe&) = delete;

    // Readable while a signal waits to be taken; never blocks a reader.
    int ReadDescriptor() const { return m_pipe[0]; }

    // Empties the pipe: the number of the last signal that came, 0 when none.
    int TakeLastSignal();

private:
    int m_pipe[2] = {-1, -1};
    std::vector<int> m_handled;
};

}  // namespace velmora
