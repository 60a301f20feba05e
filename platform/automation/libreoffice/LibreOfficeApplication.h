#pragma once

#include "DispatchObject.h"
#include "DocumentClosing.h"

#include <cstddef>

namespace velmora::libreoffice {

// What the word processor and the spreadsheet share: the link to the office,
// and the quit request that every detach ends with.
class OfficeApplication : public DispatchObject {
protected:
    // maxQuitArgs: how many optional arguments Quit accepts (and ignores);
    // ownKind: the documents that are this application's.
    OfficeApplication(std::vector<DispatchMember> members, automation::Guid interfaceIid, automation::Guid eventsIid,
                      std::shared_ptr<OfficeLink> link, std::size_t maxQuitArgs, DocumentKind ownKind);

    // Ends the application as Word or Excel ends: the documents of its own
    // kind close as their windows would (the office asks about unsaved ones,
    // and waits as long as the user takes); once no document of any kind is
    // left, the office ends. A cancel by the user, or a refusal by the
    // office, is DISP_E_EXCEPTION.
    automation::HResult Quit(const std::vector<automation::Variant>& args);

private:
    std::size_t m_maxQuitArgs;
    DocumentKind m_ownKind;
};

}  // namespace velmora::libreoffice
