#pragma once

#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>

#include <string_view>

namespace velmora::office {

// A modal warning box of the office with an OK button, over the frame's
// window (texts in UTF-8). Without a toolkit nothing is shown.
void ShowOfficeWarning(const css::uno::Reference<css::uno::XComponentContext>& context,
                       const css::uno::Reference<css::frame::XFrame>& frame, std::string_view caption,
                       std::string_view message);

}  // namespace velmora::office
