/*
 * Builds a link to an office listening on a named pipe and keeps its connection, bridge and
 * desktop. Connect goes in order: pipe connection, bridge over it, the office's component context,
 * then the desktop from that context's service manager. Time limits work by closing the
 * connection, which makes a waiting call fail with an exception.
 */
#include "OfficeLink.h"

#include "LocalContext.h"
#include "UnoStrings.h"

#include <com/sun/star/bridge/XBridge.hpp>
#include <com/sun/star/bridge/XBridgeFactory.hpp>
#include <com/sun/star/connection/XConnector.hpp>
#include <com/sun/star/lang/XMultiComponentFactory.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>

namespace velmora::libreoffice {

using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;
using css::uno::XComponentContext;

namespace {

// Creates a service in this process, not in the office. A missing service or interface throws, so
// callers need no null check.
template <typename Interface>
Reference<Interface> LocalService(const char* name)
{
    Reference<XComponentContext> local = LocalContext();
    return Reference<Interface>(
        local->getServiceManager()->createInstanceWithContext(rtl::OUString::createFromAscii(name), local),
        UNO_QUERY_THROW);
}

}  // namespace

OfficeLink::OfficeLink(Reference<css::connection::XConnection> connection) : m_connection(std::move(connection)) {}

OfficeLink::~OfficeLink() = default;

std::shared_ptr<OfficeLink> OfficeLink::Connect(const std::string& pipeName)
{
    Reference<css::connection::XConnection> connection;
    try {
        // For the pipe name "velmora" the connection string is "pipe,name=velmora".
        connection = LocalService<css::connection::XConnector>("com.sun.star.connection.Connector")
                         ->connect("pipe,name=" + ToOUString(pipeName));
    } catch (const css::uno::Exception&) {
        return nullptr;
    }
    std::shared_ptr<OfficeLink> link(new OfficeLink(connection));
    try {
        // Covers the steps that wait on the office's replies. It is destroyed on leaving the try
        // block, before link can go.
        const std::unique_ptr<CallDeadline> deadline = link->Deadline(kConnectLimit);
        Reference<css::bridge::XBridge> bridge = LocalService<css::bridge::XBridgeFactory>(
                                                     "com.sun.star.bridge.BridgeFactory")
                                                     ->createBridge("", "urp", connection, nullptr);
        link->m_bridge.set(bridge, UNO_QUERY_THROW);
        Reference<XComponentContext> remote(bridge->getInstance("StarOffice.ComponentContext"), UNO_QUERY_THROW);
        // Created through the remote service manager, so this is the office's own desktop and
        // calls on it cross the bridge.
        link->m_desktop.set(
            remote->getServiceManager()->createInstanceWithContext("com.sun.star.frame.Desktop", remote),
            UNO_QUERY_THROW);
    } catch (const css::uno::Exception&) {
        link->Sever();
        return nullptr;
    }
    return link;
}

std::unique_ptr<CallDeadline> OfficeLink::Deadline(std::chrono::milliseconds limit)
{
    // The callback holds a plain this, so the returned deadline must not outlive the link.
    return std::make_unique<CallDeadline>(limit, [this] { Sever(); });
}

void OfficeLink::Sever()
{
    try {
        m_connection->close();
    } catch (const css::uno::Exception&) {
        // Closed already.
    }
}

}  // namespace velmora::libreoffice
