/*
 * Builds a UNO bridge over a connected socket and fetches the office's component context and
 * desktop through it. Time limits work by severing: a CallDeadline calls Sever, which closes the
 * connection, and the call waiting on it then fails with an exception. Connect turns such a
 * failure into null, while later callers get the exception themselves.
 */
#include "UnoBridge.h"

#include "LocalContext.h"

#include <com/sun/star/bridge/XBridge.hpp>
#include <com/sun/star/bridge/XBridgeFactory.hpp>
#include <com/sun/star/lang/XMultiComponentFactory.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>

namespace velmora::libreoffice {

using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;
using css::uno::XComponentContext;

namespace {

template <typename Interface>
Reference<Interface> LocalService(const char* name)
{
    Reference<XComponentContext> local = LocalContext();
    return Reference<Interface>(
        local->getServiceManager()->createInstanceWithContext(rtl::OUString::createFromAscii(name), local),
        UNO_QUERY_THROW);
}

}  // namespace

UnoBridge::UnoBridge(rtl::Reference<SocketConnection> connection) : m_connection(std::move(connection)) {}

UnoBridge::~UnoBridge() = default;

std::shared_ptr<UnoBridge> UnoBridge::Connect(int fd, std::chrono::steady_clock::time_point deadline)
{
    // The link owns the socket from here on, so the early return below closes it as well.
    std::shared_ptr<UnoBridge> link(new UnoBridge(new SocketConnection(fd)));
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                            std::chrono::steady_clock::now());
    // The cast drops fractions, so a deadline 0.4 ms away counts as 0 and no handshake is begun.
    if (left <= std::chrono::milliseconds::zero())
        return nullptr;
    try {
        // Lives only inside the try block, so the handshake's limit is gone before the link is
        // handed out.
        const std::unique_ptr<CallDeadline> watchdog = link->Deadline(left);
        const Reference<css::connection::XConnection> connection(link->m_connection.get());
        Reference<css::bridge::XBridge> bridge = LocalService<css::bridge::XBridgeFactory>(
                                                     "com.sun.star.bridge.BridgeFactory")
                                                     ->createBridge("", "urp", connection, nullptr);
        link->m_bridge.set(bridge, UNO_QUERY_THROW);
        Reference<XComponentContext> remote(bridge->getInstance("StarOffice.ComponentContext"), UNO_QUERY_THROW);
        link->m_desktop.set(
            remote->getServiceManager()->createInstanceWithContext("com.sun.star.frame.Desktop", remote),
            UNO_QUERY_THROW);
        link->m_context = remote;
    } catch (const css::uno::Exception&) {
        // A handshake that ran out of time lands here too, through the exception its severed
        // connection raised.
        link->Sever();
        return nullptr;
    }
    return link;
}

std::unique_ptr<CallDeadline> UnoBridge::Deadline(std::chrono::milliseconds limit)
{
    // The callback holds a plain this, so the returned object must not outlive the bridge.
    return std::make_unique<CallDeadline>(limit, [this] { Sever(); });
}

void UnoBridge::Sever()
{
    // Set before the close, so that a caller whose call fails through it already sees Severed() as
    // true.
    m_severed = true;
    try {
        m_connection->close();
    } catch (const css::uno::Exception&) {
        // Closed already.
    }
}

void UnoBridge::Dispose()
{
    Sever();
    try {
        // Empty when Connect failed before it had created the bridge.
        if (m_bridge.is())
            m_bridge->dispose();
    } catch (const css::uno::Exception&) {
        // Ended already.
    }
}

}  // namespace velmora::libreoffice
