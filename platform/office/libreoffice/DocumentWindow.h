#pragma once

#include <com/sun/star/frame/XModel.hpp>

#include <cstdint>

namespace velmora::libreoffice {

// The system handle of the frame that shows the document (its container
// window), as the office's window peer gives it when asked for an X window;
// 0 when the office shows no windows (a headless one) or the document has no
// frame any more. Only for an office on X11 is it an X window id: an office
// running natively on Wayland answers with a value of its own (a pointer, cut
// to 32 bits) that names no X window.
int32_t DocumentWindowHandle(const css::uno::Reference<css::frame::XModel>& document);

}  // namespace velmora::libreoffice
