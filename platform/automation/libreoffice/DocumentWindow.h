#pragma once

#include <com/sun/star/frame/XModel.hpp>

#include <cstdint>

namespace velmora::libreoffice {

// The X window of the frame that shows the document (its container window),
// as the office's window peer gives it; 0 when the office shows no windows
// (a headless one), runs on another window system, or the document has no
// frame any more.
int32_t DocumentXWindow(const css::uno::Reference<css::frame::XModel>& document);

}  // namespace velmora::libreoffice
