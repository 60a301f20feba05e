/*
 * Shows a warning through the office's own toolkit, which it creates from the component context,
 * and returns silently if the context, the toolkit or the box is not to be had.
 */
#include "OfficeWarning.h"

#include "UnoText.h"

#include <com/sun/star/awt/MessageBoxButtons.hpp>
#include <com/sun/star/awt/MessageBoxType.hpp>
#include <com/sun/star/awt/XMessageBox.hpp>
#include <com/sun/star/awt/XMessageBoxFactory.hpp>
#include <com/sun/star/awt/XWindowPeer.hpp>
#include <com/sun/star/lang/XMultiComponentFactory.hpp>

namespace velmora::office {

void ShowOfficeWarning(const css::uno::Reference<css::uno::XComponentContext>& context,
                       const css::uno::Reference<css::frame::XFrame>& frame, std::string_view caption,
                       std::string_view message)
{
    if (!context.is())
        return;
    // UNO_QUERY leaves the reference empty if the interface is missing, which the next check
    // relies on.
    css::uno::Reference<css::awt::XMessageBoxFactory> factory(
        context->getServiceManager()->createInstanceWithContext("com.sun.star.awt.Toolkit", context),
        css::uno::UNO_QUERY);
    if (!factory.is())
        return;
    // Without a frame the parent stays empty and the box is requested with no owner window.
    css::uno::Reference<css::awt::XWindowPeer> parent;
    if (frame.is())
        parent.set(frame->getContainerWindow(), css::uno::UNO_QUERY);
    const css::uno::Reference<css::awt::XMessageBox> box = factory->createMessageBox(
        parent, css::awt::MessageBoxType_WARNINGBOX, css::awt::MessageBoxButtons::BUTTONS_OK, FromUtf8(caption),
        FromUtf8(message));
    if (box.is())
        box->execute();
}

}  // namespace velmora::office
