#pragma once

#include <com/sun/star/uno/XComponentContext.hpp>

namespace velmora::libreoffice {

// Our own UNO runtime, bootstrapped once with the office's fundamental
// settings. Throws cppu::BootstrapException when that fails.
css::uno::Reference<css::uno::XComponentContext> LocalContext();

}  // namespace velmora::libreoffice
