/*
 * Arms a one-shot timer on construction and disarms it on destruction.
 */
#include "CallDeadline.h"

namespace velmora::libreoffice {

CallDeadline::CallDeadline(std::chrono::milliseconds limit, std::function<void()> onExpiry)
    : m_onExpiry(std::move(onExpiry)), m_watchdog([this, limit](std::stop_token stop) {
          std::unique_lock lock(m_mutex);
          // The predicate never holds, so only the limit or a stop ends the wait; stop_requested
          // tells which.
          if (!m_wake.wait_for(lock, stop, limit, [] { return false; }) && !stop.stop_requested())
              m_onExpiry();
      })
{
}

CallDeadline::~CallDeadline()
{
    m_watchdog.request_stop();
    m_watchdog.join();
}

}  // namespace velmora::libreoffice
