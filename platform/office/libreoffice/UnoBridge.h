#pragma once

#include "CallDeadline.h"
#include "LinkTimeLimits.h"

#include "SocketConnection.h"

#include <com/sun/star/frame/XDesktop.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <rtl/ref.hxx>

#include <atomic>
#include <chrono>
#include <memory>

namespace velmora::libreoffice {

// One UNO connection to an office over its pipe, and the office's desktop.
// Every attachment to that office shares it; it can be severed from any
// thread, which fails the call waiting on it and every later one.
class UnoBridge {
public:
    // Shakes hands over the socket, connected to the office and checked by
    // the caller, before the deadline; takes the socket. Null when the
    // office does not answer in time.
    static std::shared_ptr<UnoBridge> Connect(int fd, std::chrono::steady_clock::time_point deadline);

    ~UnoBridge();
    UnoBridge(const UnoBridge&) = delete;
    UnoBridge& operator=(const UnoBridge&) = delete;

    const css::uno::Reference<css::frame::XDesktop>& Desktop() const { return m_desktop; }
    const css::uno::Reference<css::uno::XComponentContext>& Context() const { return m_context; }

    // A deadline on the calls made while it lives: when the limit passes, the
    // link is severed and the waiting call throws.
    std::unique_ptr<CallDeadline> Deadline(std::chrono::milliseconds limit = kCallLimit);

    // Runs the office calls of what under the call limit.
    template <typename What>
    decltype(auto) Limited(What&& what)
    {
        const std::unique_ptr<CallDeadline> deadline = Deadline();
        return what();
    }

    // Closes the connection.
    void Sever();

    // Severs the connection and ends the bridge with its threads, which
    // must be gone before the process's UNO runtime tears itself down.
    void Dispose();

    // Severed (by a limit that ran out, for one).
    bool Severed() const { return m_severed; }

    // Severed, or the office's end of the connection went away.
    bool Broken() const { return m_severed || m_connection->LostTheOffice(); }

private:
    explicit UnoBridge(rtl::Reference<SocketConnection> connection);

    rtl::Reference<SocketConnection> m_connection;
    std::atomic<bool> m_severed{false};
    css::uno::Reference<css::lang::XComponent> m_bridge;
    css::uno::Reference<css::frame::XDesktop> m_desktop;
    css::uno::Reference<css::uno::XComponentContext> m_context;
};

}  // namespace velmora::libreoffice
