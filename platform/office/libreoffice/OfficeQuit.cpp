#include "OfficeQuit.h"

#include "OfficeMainThread.h"

namespace velmora::libreoffice {

bool QuitDocumentsOfKind(UnoBridge& link, const DocumentKind& ownKind)
{
    if (!CloseDocumentsOfKind(link, ownKind))
        return false;
    if (AnyDocumentLeft(link))
        return true;
    // The office asks once more about any document that came meanwhile.
    const css::uno::Reference<css::frame::XDesktop> desktop = link.Desktop();
    return RunOnTheOfficeMainThread(link, [desktop] { return static_cast<bool>(desktop->terminate()); });
}

}  // namespace velmora::libreoffice
