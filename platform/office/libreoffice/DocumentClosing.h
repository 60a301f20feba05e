#pragma once

#include "UnoBridge.h"

#include <com/sun/star/frame/XModel.hpp>

#include <functional>

namespace velmora::libreoffice {

using DocumentKind = std::function<bool(const css::uno::Reference<css::frame::XModel>&)>;

// Closes every document of the kind as the office closes a document from its
// window, one window after another: the office asks its save question about
// an unsaved one, and the user's "Cancel" stops the closing there, leaving
// that document and those not reached yet open (false). Documents of other
// kinds are not touched, and neither is a modified document the office
// cannot ask about (a headless office, a hidden window): it stays open. The
// question waits as long as the user takes; every other step runs under the
// link's call limit.
bool CloseDocumentsOfKind(UnoBridge& link, const DocumentKind& kind);

// Whether the office still holds any document, of any kind.
bool AnyDocumentLeft(UnoBridge& link);

}  // namespace velmora::libreoffice
