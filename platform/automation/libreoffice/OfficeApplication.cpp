/*
 * Holds the desktop and the argument limit for the applications built on it, and turns the
 * desktop's answer to a quit request into a result code.
 */
#include "OfficeApplication.h"

namespace velmora::libreoffice {

using namespace automation;

OfficeApplication::OfficeApplication(std::vector<DispatchMember> members, Guid interfaceIid, Guid eventsIid,
                                     css::uno::Reference<css::frame::XDesktop> desktop, std::size_t maxQuitArgs)
    : DispatchObject(std::move(members), std::move(interfaceIid), std::move(eventsIid)),
      m_desktop(std::move(desktop)),
      m_maxQuitArgs(maxQuitArgs)
{
}

HResult OfficeApplication::Quit(const std::vector<Variant>& args)
{
    // Checked first, so a call with too many arguments never reaches the office.
    if (args.size() > m_maxQuitArgs)
        return kBadParamCount;
    return m_desktop->terminate() ? kOk : kDispException;
}

}  // namespace velmora::libreoffice
