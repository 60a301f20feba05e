#pragma once

#include "DocumentClosing.h"
#include "UnoBridge.h"

namespace velmora::libreoffice {

// Ends an application of the office as Word or Excel ends: the documents of
// its own kind close as their windows would (the office asks about unsaved
// ones, and waits as long as the user takes); once no document of any kind
// is left, the office ends. False when the user cancelled or the office
// refused. Documents of other kinds are never touched.
bool QuitDocumentsOfKind(UnoBridge& link, const DocumentKind& ownKind);

}  // namespace velmora::libreoffice
