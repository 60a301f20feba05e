#pragma once

#include <X11/Xlib.h>

#include <string>
#include <sys/types.h>

namespace velmora::testing {

// An Xvfb of the test's own on a display it picks itself (-displayfd), so
// that tests side by side never share one and a test may end it. DISPLAY
// names it while it runs, for the processes the test starts.
class PrivateXServer {
public:
    PrivateXServer();
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    // The test's own connection; nullptr when the server did not start.
    Display* Connection() const { return m_display; }
    pid_t Pid() const { return m_pid; }

    // Ends the server, as when the session ends; the connection is closed
    // first.
    void Stop();

private:
    pid_t m_pid = -1;
    Display* m_display = nullptr;
};

}  // namespace velmora::testing
