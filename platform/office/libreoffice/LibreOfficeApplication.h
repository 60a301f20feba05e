#pragma once

#include "DispatchObject.h"
#include "DocumentClosing.h"

#include <cstddef>

namespace velmora::libreoffice {

// The automation object that stands for an office application over UNO:
// what Writer as the word processor and Calc as the spreadsheet share, the
// bridge to the office and the quit request that every detach ends with.
class LibreOfficeApplication : public DispatchObject {
protected:
    // maxQuitArgs: how many optional arguments Quit accepts (and ignores);
    // ownKind: the documents that are this application's.
    LibreOfficeApplication(std::vector<DispatchMember> members, automation::Guid interfaceIid,
                           automation::Guid eventsIid, std::shared_ptr<UnoBridge> link, std::size_t maxQuitArgs,
                           DocumentKind ownKind);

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
