#pragma once

#include "DispatchObject.h"

#include <com/sun/star/frame/XDesktop.hpp>

#include <cstddef>

namespace velmora::libreoffice {

// What the word processor and the spreadsheet share: the office's desktop,
// and the quit request that every detach ends with.
class OfficeApplication : public DispatchObject {
protected:
    // maxQuitArgs: how many optional arguments Quit accepts (and ignores).
    OfficeApplication(std::vector<DispatchMember> members, automation::Guid interfaceIid,
                      automation::Guid eventsIid, css::uno::Reference<css::frame::XDesktop> desktop,
                      std::size_t maxQuitArgs);

    // The desktop's terminate request. The office asks about unsaved
    // documents and may be refused (a cancel by the user, a veto), which is
    // reported as DISP_E_EXCEPTION.
    automation::HResult Quit(const std::vector<automation::Variant>& args);

    css::uno::Reference<css::frame::XDesktop> m_desktop;

private:
    std::size_t m_maxQuitArgs;
};

}  // namespace velmora::libreoffice
