#include "OfficeConnection.h"

#include "RunningOffice.h"
#include "UnoStrings.h"

#include <com/sun/star/bridge/XUnoUrlResolver.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/lang/XMultiComponentFactory.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <cppuhelper/bootstrap.hxx>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

namespace velmora::libreoffice {

using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;
using css::uno::XComponentContext;

namespace {

constexpr auto kListenTimeout = std::chrono::seconds(15);
constexpr auto kRetryInterval = std::chrono::milliseconds(100);

// The bridge needs the office's fundamental settings to find the types of
// remote calls; without them the first call crashes instead of raising.
Reference<XComponentContext> BootstrapLocalContext()
{
    // The bridge writes to the office's pipe with plain writes: an office that
    // goes away would end our process with SIGPIPE instead of failing the call.
    std::signal(SIGPIPE, SIG_IGN);
    const std::string bootstrap = "vnd.sun.star.pathname:" VELMORA_LIBREOFFICE_PROGRAM_DIR "/fundamentalrc";
    setenv(kUreBootstrapVariable, bootstrap.c_str(), 1);
    return cppu::defaultBootstrap_InitialComponentContext();
}

// One local context for the whole run. It is never released: the UNO runtime
// tears itself down at exit, and a release then would come too late.
Reference<XComponentContext> LocalContext()
{
    static const auto* context = new Reference<XComponentContext>(BootstrapLocalContext());
    return *context;
}

// The office's component context over the pipe, or null when nothing listens.
Reference<XComponentContext> ConnectToPipe(const std::string& pipeName)
{
    Reference<XComponentContext> local = LocalContext();
    Reference<css::bridge::XUnoUrlResolver> resolver(
        local->getServiceManager()->createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local),
        UNO_QUERY_THROW);
    try {
        return Reference<XComponentContext>(
            resolver->resolve("uno:pipe,name=" + ToOUString(pipeName) + ";urp;StarOffice.ComponentContext"),
            UNO_QUERY_THROW);
    } catch (const css::connection::NoConnectException&) {
        return {};
    }
}

Reference<XComponentContext> WaitForPipe(const std::string& pipeName)
{
    const auto deadline = std::chrono::steady_clock::now() + kListenTimeout;
    for (;;) {
        if (Reference<XComponentContext> remote = ConnectToPipe(pipeName); remote.is())
            return remote;
        if (std::chrono::steady_clock::now() >= deadline)
            return {};
        std::this_thread::sleep_for(kRetryInterval);
    }
}

Reference<XComponentContext> ConnectToOffice(const OfficeEndpoint& endpoint)
{
    if (Reference<XComponentContext> remote = ConnectToPipe(endpoint.pipeName); remote.is())
        return remote;
    std::optional<std::string> programDir = FindRunningOffice(endpoint.userInstallation);
    if (!programDir || !AskOfficeToListen(*programDir, endpoint))
        return {};
    return WaitForPipe(endpoint.pipeName);
}

}  // namespace

Reference<css::frame::XDesktop> AttachToDesktop(const OfficeEndpoint& endpoint)
{
    Reference<XComponentContext> remote;
    try {
        remote = ConnectToOffice(endpoint);
    } catch (const cppu::BootstrapException&) {
        return {};
    }
    if (!remote.is())
        return {};
    return Reference<css::frame::XDesktop>(
        remote->getServiceManager()->createInstanceWithContext("com.sun.star.frame.Desktop", remote),
        UNO_QUERY_THROW);
}

}  // namespace velmora::libreoffice
