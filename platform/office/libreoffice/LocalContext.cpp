#include "LocalContext.h"

#include "RunningOffice.h"

#include <cppuhelper/bootstrap.hxx>

#include <csignal>
#include <cstdlib>
#include <string>

namespace velmora::libreoffice {

using css::uno::Reference;
using css::uno::XComponentContext;

namespace {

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

}  // namespace

// One local context for the whole run. It is never released: the UNO runtime
// tears itself down at exit, and a release then would come too late.
Reference<XComponentContext> LocalContext()
{
    static const auto* context = new Reference<XComponentContext>(BootstrapLocalContext());
    return *context;
}

}  // namespace velmora::libreoffice
