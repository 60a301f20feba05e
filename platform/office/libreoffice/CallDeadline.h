#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace velmora::libreoffice {

// Runs onExpiry on a watchdog thread of its own when the limit passes before
// the deadline is destroyed. The office link passes the severing of its
// connection, which makes the call that waits fail on whatever thread it
// runs; the deadline itself never blocks the thread that made it, so a call
// may as well run on a worker thread while the windows keep painting.
class CallDeadline {
public:
    CallDeadline(std::chrono::milliseconds limit, std::function<void()> onExpiry);
    // Disarms the watchdog and waits for it (and for onExpiry, should it run).
    ~CallDeadline();
    CallDeadline(const CallDeadline&) = delete;
    CallDeadline& operator=(const CallDeadline&) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::function<void()> m_onExpiry;
    std::jthread m_watchdog;
};

}  // namespace velmora::libreoffice
