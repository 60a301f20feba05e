/*
 * Connects to a running office over a named pipe and wraps one new document in an object that
 * closes it when destroyed. ConnectToOffice returns the office's remote component context, and the
 * OfficeDocument constructor takes such a context to reach the desktop and load an empty document.
 * The accessors query the stored component for the interface a caller needs, so asking a text
 * document for a sheet throws. Calls on these objects cross the pipe and can fail when the office
 * goes away.
 */
#include "ExtensionOffice.h"

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/bridge/XUnoUrlResolver.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/XMultiComponentFactory.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <cppuhelper/bootstrap.hxx>

#include <csignal>
#include <cstdlib>

namespace velmora::testing {

using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

// Copies by length, so a null character inside the text does not cut it.
std::string ToUtf8(const rtl::OUString& text)
{
    const rtl::OString utf8 = rtl::OUStringToOString(text, RTL_TEXTENCODING_UTF8);
    return std::string(utf8.getStr(), static_cast<size_t>(utf8.getLength()));
}

rtl::OUString FromUtf8(const std::string& text)
{
    return rtl::OUString(text.data(), static_cast<sal_Int32>(text.size()), RTL_TEXTENCODING_UTF8);
}

Reference<css::uno::XComponentContext> ConnectToOffice(const std::string& pipe)
{
    // An office that went away would end the process with SIGPIPE instead
    // of failing the call.
    std::signal(SIGPIPE, SIG_IGN);
    // Has to be set before the bootstrap call below, which reads it to find the UNO configuration.
    setenv("URE_BOOTSTRAP", "vnd.sun.star.pathname:" VELMORA_LIBREOFFICE_PROGRAM_DIR "/fundamentalrc", 1);
    // The local context is made once and serves later connections; only the resolving is repeated
    // for each call.
    static const Reference<css::uno::XComponentContext> local = cppu::defaultBootstrap_InitialComponentContext();
    Reference<css::bridge::XUnoUrlResolver> resolver(
        local->getServiceManager()->createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local),
        UNO_QUERY_THROW);
    // Throws when nothing listens on the pipe, and there is no retry, so the office must be
    // accepting connections already.
    return Reference<css::uno::XComponentContext>(
        resolver->resolve("uno:pipe,name=" + FromUtf8(pipe) + ";urp;StarOffice.ComponentContext"), UNO_QUERY_THROW);
}

OfficeDocument::OfficeDocument(const Reference<css::uno::XComponentContext>& office, const char* factory,
                               bool visible)
{
    Reference<css::frame::XComponentLoader> loader(
        office->getServiceManager()->createInstanceWithContext("com.sun.star.frame.Desktop", office),
        UNO_QUERY_THROW);
    css::beans::PropertyValue hidden;
    hidden.Name = "Hidden";
    hidden.Value <<= !visible;
    // "_blank" asks for a new frame, so documents already open are not replaced.
    m_component = loader->loadComponentFromURL(rtl::OUString::createFromAscii(factory), "_blank", 0,
                                               css::uno::Sequence<css::beans::PropertyValue>(&hidden, 1));
    // A null component is turned into an exception here, so a constructed object holds a document.
    if (!m_component.is())
        throw std::runtime_error(std::string("the office opened no ") + factory);
}

OfficeDocument::~OfficeDocument()
{
    // An exception leaving a destructor would end the process, so UNO failures stop here. Passing
    // true to close hands the duty of closing to whoever objects to it.
    try {
        Reference<css::util::XCloseable>(m_component, UNO_QUERY_THROW)->close(true);
    } catch (const css::uno::Exception&) {
        // Closed already, or the office has gone.
    }
}

Reference<css::frame::XFrame> OfficeDocument::Frame() const
{
    Reference<css::frame::XModel> model(m_component, UNO_QUERY_THROW);
    return model->getCurrentController()->getFrame();
}

// Throws for a text document, which has no sheets to query.
Reference<css::sheet::XSpreadsheet> OfficeDocument::FirstSheet() const
{
    Reference<css::sheet::XSpreadsheetDocument> document(m_component, UNO_QUERY_THROW);
    Reference<css::container::XIndexAccess> sheets(document->getSheets(), UNO_QUERY_THROW);
    return Reference<css::sheet::XSpreadsheet>(sheets->getByIndex(0), UNO_QUERY_THROW);
}

Reference<css::text::XTextDocument> OfficeDocument::Text() const
{
    return Reference<css::text::XTextDocument>(m_component, UNO_QUERY_THROW);
}

}  // namespace velmora::testing
