/*
 * Follows a document to its controller, frame and container window, then asks that window's peer
 * for the native handle. A missing link anywhere on the way gives 0, while a UNO exception from
 * one of the calls is not caught here and reaches the caller.
 */
#include "DocumentWindow.h"

#include <com/sun/star/awt/SystemDependentXWindow.hpp>
#include <com/sun/star/awt/XSystemDependentWindowPeer.hpp>
#include <com/sun/star/awt/XWindow.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/lang/SystemDependent.hpp>
#include <rtl/process.h>

namespace velmora::libreoffice {

using css::uno::Reference;
using css::uno::UNO_QUERY;

int32_t DocumentWindowHandle(const Reference<css::frame::XModel>& document)
{
    if (!document.is())
        return 0;
    Reference<css::frame::XController> controller = document->getCurrentController();
    if (!controller.is())
        return 0;
    Reference<css::frame::XFrame> frame = controller->getFrame();
    if (!frame.is())
        return 0;
    Reference<css::awt::XSystemDependentWindowPeer> peer(frame->getContainerWindow(), UNO_QUERY);
    if (!peer.is())
        return 0;
    // rtl_getGlobalProcessId writes 16 bytes into the buffer it is given, so the sequence must
    // have that length before its array is passed.
    css::uno::Sequence<sal_Int8> processId(16);
    rtl_getGlobalProcessId(reinterpret_cast<sal_uInt8*>(processId.getArray()));
    const css::uno::Any handle = peer->getWindowHandle(processId, css::lang::SystemDependent::SYSTEM_XWINDOW);
    css::awt::SystemDependentXWindow window;
    // The extraction fails when the answer holds another type or nothing, which also gives 0.
    if (!(handle >>= window))
        return 0;
    return window.WindowHandle;
}

}  // namespace velmora::libreoffice
