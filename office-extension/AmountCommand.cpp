/*
 * Implements a UNO protocol handler whose one command replaces the selected amount in a document
 * with its phrase. The office hands over the frame through initialize and asks queryDispatch who
 * serves a URL; the object offers itself, and dispatch then converts whatever is selected at that
 * moment. ConvertSelectedAmount decides on the text alone, while the code here reads the
 * selection, writes the phrase back or shows the warning.
 */
#include "AmountCommand.h"

#include "OfficeWarning.h"
#include "SelectionCommand.h"
#include "UnoText.h"
#include "texts/ConversionTexts.h"
#include "texts/WarningTexts.h"

#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/frame/DispatchDescriptor.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>
#include <cppuhelper/supportsservice.hxx>

namespace velmora::office {
namespace {

// A parsed URL keeps the colon in its Protocol part, so the constant ends with one; Path is then
// the bare command name.
constexpr char kProtocol[] = "example.orlinex.velmora:";
constexpr char kCommand[] = "AmountInWords";

bool IsOurCommand(const css::util::URL& url)
{
    return url.Protocol == kProtocol && url.Path == kCommand;
}

// The one text range selected in the frame's document; none when nothing,
// several ranges or something other than text (a picture, a frame) is
// selected.
css::uno::Reference<css::text::XTextRange> SelectedTextRange(const css::uno::Reference<css::frame::XFrame>& frame)
{
    if (!frame.is())
        return {};
    // UNO_QUERY gives an empty reference, not an exception, when the object is null or lacks the
    // interface, so each step is followed by a test.
    css::uno::Reference<css::view::XSelectionSupplier> supplier(frame->getController(), css::uno::UNO_QUERY);
    if (!supplier.is())
        return {};
    css::uno::Reference<css::container::XIndexAccess> ranges(supplier->getSelection(), css::uno::UNO_QUERY);
    if (!ranges.is() || ranges->getCount() != 1)
        return {};
    return css::uno::Reference<css::text::XTextRange>(ranges->getByIndex(0), css::uno::UNO_QUERY);
}

}  // namespace

AmountCommand::AmountCommand(css::uno::Reference<css::uno::XComponentContext> context) : m_context(std::move(context))
{
}

rtl::OUString AmountCommand::ImplementationName()
{
    return "example.orlinex.velmora.AmountCommand";
}

css::uno::Sequence<rtl::OUString> AmountCommand::ServiceNames()
{
    const rtl::OUString name("com.sun.star.frame.ProtocolHandler");
    return css::uno::Sequence<rtl::OUString>(&name, 1);
}

void AmountCommand::initialize(const css::uno::Sequence<css::uno::Any>& arguments)
{
    // The first argument that is a frame wins and the rest are ignored. With none, m_frame stays
    // empty and a later command finds no selection.
    for (const css::uno::Any& argument : arguments) {
        css::uno::Reference<css::frame::XFrame> frame(argument, css::uno::UNO_QUERY);
        if (frame.is()) {
            m_frame = frame;
            return;
        }
    }
}

css::uno::Reference<css::frame::XDispatch> AmountCommand::queryDispatch(const css::util::URL& url,
                                                                        const rtl::OUString&, sal_Int32)
{
    // An empty reference tells the office that this handler does not serve the URL.
    if (!IsOurCommand(url))
        return {};
    // The returned reference adds to the object's count, which keeps it alive while the office
    // holds the dispatcher.
    return this;
}

css::uno::Sequence<css::uno::Reference<css::frame::XDispatch>> AmountCommand::queryDispatches(
    const css::uno::Sequence<css::frame::DispatchDescriptor>& requests)
{
    // One entry per request in the same order, empty where the URL is not ours.
    css::uno::Sequence<css::uno::Reference<css::frame::XDispatch>> dispatches(requests.getLength());
    auto* out = dispatches.getArray();
    for (sal_Int32 i = 0; i < requests.getLength(); ++i)
        out[i] = queryDispatch(requests[i].FeatureURL, requests[i].FrameName, requests[i].SearchFlags);
    return dispatches;
}

void AmountCommand::dispatch(const css::util::URL& url, const css::uno::Sequence<css::beans::PropertyValue>&)
{
    if (IsOurCommand(url))
        ConvertSelection();
}

void AmountCommand::ConvertSelection()
{
    const css::uno::Reference<css::text::XTextRange> range = SelectedTextRange(m_frame);
    // Without a usable range an empty text is passed, so this case takes the same path to a
    // warning as a selection that is no amount.
    const SelectionOutcome outcome = ConvertSelectedAmount(range.is() ? ToUtf8(range->getString()) : std::string());
    if (outcome.converted) {  // only a selected range can hold an amount
        range->setString(FromUtf8(outcome.text));
        return;
    }
    // The text field has two uses: the phrase when converted is true, otherwise the warning to
    // show.
    ShowOfficeWarning(m_context, m_frame, kWarningCaption, outcome.text);
}

void AmountCommand::addStatusListener(const css::uno::Reference<css::frame::XStatusListener>&, const css::util::URL&)
{
}

void AmountCommand::removeStatusListener(const css::uno::Reference<css::frame::XStatusListener>&,
                                         const css::util::URL&)
{
}

rtl::OUString AmountCommand::getImplementationName()
{
    return ImplementationName();
}

sal_Bool AmountCommand::supportsService(const rtl::OUString& serviceName)
{
    // The helper searches getSupportedServiceNames, so ServiceNames stays the single list to
    // change.
    return cppu::supportsService(this, serviceName);
}

css::uno::Sequence<rtl::OUString> AmountCommand::getSupportedServiceNames()
{
    return ServiceNames();
}

}  // namespace velmora::office
