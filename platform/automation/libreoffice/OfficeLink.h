#pragma once

#include "CallDeadline.h"
#include "LinkTimeLimits.h"

#include <com/sun/star/connection/XConnection.hpp>
#include <com/sun/star/frame/XDesktop.hpp>
#include <com/sun/star/lang/XComponent.hpp>

#include <memory>
#include <string>

namespace velmora::libreoffice {

// One UNO connection to an office over its pipe, and the office's desktop.
// Every object of one attachment shares it; it can be severed from any
// thread, which fails the call waiting on it and every later one.
class OfficeLink {
public:
    // Connects to the pipe, whose socket the caller has checked, and shakes
    // hands within the connection limit. Null when nothing answers there in
    // time.
    static std::shared_ptr<OfficeLink> Connect(const std::string& pipeName);

    ~OfficeLink();
    OfficeLink(const OfficeLink&) = delete;
    OfficeLink& operator=(const OfficeLink&) = delete;

    const css::uno::Reference<css::frame::XDesktop>& Desktop() const { return m_desktop; }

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

private:
    explicit OfficeLink(css::uno::Reference<css::connection::XConnection> connection);

    css::uno::Reference<css::connection::XConnection> m_connection;
    css::uno::Reference<css::lang::XComponent> m_bridge;
    css::uno::Reference<css::frame::XDesktop> m_desktop;
};

}  // namespace velmora::libreoffice
