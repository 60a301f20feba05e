#pragma once

#include "DocumentClosing.h"
#include "OfficeEndpoint.h"
#include "UnoBridge.h"
#include "delivery/CallOutcome.h"

#include <com/sun/star/frame/XModel.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora::libreoffice {

// Asks the user which of the documents (their titles) to deliver into: the
// index picked, nullopt for none.
using ChooseDocument = std::function<std::optional<std::size_t>(const std::vector<std::string>& titles)>;

// Where and how a link looks for the document the user works in. Of several
// offices on the display, the one with a window nearest the front is taken:
// windowProcesses gives the processes of the windows below Velmora's, front
// to back (empty where the window system does not say). Where that cannot
// tell (a Wayland session: its native windows are in no stack), the office
// whose document's window has the focus is taken, and with none,
// chooseDocument asks the user.
struct DocumentSearch {
    OfficeEndpoint endpoint;
    std::function<std::vector<uint64_t>()> windowProcesses;
    ChooseDocument chooseDocument;
};

// The current document of the kind in the office the user works in.
struct AttachedDocument {
    std::shared_ptr<UnoBridge> link;
    css::uno::Reference<css::frame::XModel> document;
    // Whether the office shows its windows on our X server (a window of its
    // own lies in the stack the program gave): only then is the document
    // window's handle an X window.
    bool xWindows = false;
};

// Attaches to the offices on the display and takes the current document of
// the kind (a text document for Writer, a spreadsheet for Calc) of the one
// the user works in; an office whose current document is of another kind is
// passed over, and none is ever started. The search runs as an outgoing
// call, so that the windows keep painting while an office that does not
// answer uses up the limit; the window system is asked before, and the user
// after, on this thread. Without a document, the failure says why.
velmora::AttachFailure AttachToCurrentDocument(const DocumentSearch& search, const DocumentKind& kind,
                                               AttachedDocument& attached);

// The same for a link that keeps its document: nothing to do once attached.
velmora::AttachFailure AttachUnlessAttached(const DocumentSearch& search, const DocumentKind& kind,
                                            std::optional<AttachedDocument>& attached);

}  // namespace velmora::libreoffice
