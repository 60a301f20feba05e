/*
 * Ends the office in two stages: the documents of the application's own kind are closed first, and
 * the office is asked to terminate only when no document remains.
 */
#include "LibreOfficeApplication.h"

#include "OfficeMainThread.h"

namespace velmora::libreoffice {

using namespace automation;

LibreOfficeApplication::LibreOfficeApplication(std::vector<DispatchMember> members, Guid interfaceIid, Guid eventsIid,
                                               std::shared_ptr<UnoBridge> link, std::size_t maxQuitArgs,
                                               DocumentKind ownKind)
    : DispatchObject(std::move(members), std::move(interfaceIid), std::move(eventsIid), std::move(link)),
      m_maxQuitArgs(maxQuitArgs),
      m_ownKind(std::move(ownKind))
{
}

HResult LibreOfficeApplication::Quit(const std::vector<Variant>& args)
{
    // Checked before anything closes, so a call with too many arguments changes nothing: with a
    // maximum of 1, two arguments are refused.
    if (args.size() > m_maxQuitArgs)
        return kBadParamCount;
    UnoBridge& link = *Link();
    if (!CloseDocumentsOfKind(link, m_ownKind))
        return kDispException;
    // Documents of another kind keep the office running, and the quit still counts as a success.
    if (AnyDocumentLeft(link))
        return kOk;
    // The office asks once more about any document that came meanwhile.
    const css::uno::Reference<css::frame::XDesktop> desktop = link.Desktop();
    // The lambda holds its own reference to the desktop; a false from terminate becomes
    // kDispException.
    return RunOnTheOfficeMainThread(link, [desktop] { return static_cast<bool>(desktop->terminate()); })
               ? kOk
               : kDispException;
}

}  // namespace velmora::libreoffice
