#pragma once

#include "DocumentClosing.h"
#include "OfficeEndpoint.h"
#include "OfficeOrder.h"
#include "UnoBridge.h"

#include <com/sun/star/frame/XModel.hpp>

#include <memory>

namespace velmora::libreoffice {

// Why no office could be reached, where more is known than that none runs.
enum class AttachFailure {
    // No office of ours runs on this display (or none the endpoint accepts).
    NoOffice,
    // An office runs but did not answer within the limit.
    OfficeDoesNotAnswer,
    // The folder of our pipes could not be made.
    NoPipeFolder,
    // Offices answered, but none has a current document of the kind.
    NoDocumentOfKind,
};

// The link to a running office the endpoint accepts, made within the attach
// limit; of several, the first in the order of their windows
// (PutInWindowOrder). Each office is asked to listen on a pipe of its own
// (FreshOfficePipeName) in the folder of our pipes (PrivatePipeFolder), and
// a connection counts only when the socket's peer is that very office
// process; nothing is sent before. Null when no office can be reached, with
// the reason in failure when given; no office is ever started.
std::shared_ptr<UnoBridge> AttachToOffice(const OfficeEndpoint& endpoint,
                                          const std::vector<uint64_t>& windowProcesses = {},
                                          AttachFailure* failure = nullptr);

// An office's current document of the wanted kind, with the link to it.
struct FoundDocument {
    std::shared_ptr<UnoBridge> link;
    css::uno::Reference<css::frame::XModel> document;
    OfficeCandidate facts;
};

// The current documents of the kind that the offices on the display hold,
// in the order of their windows (an office whose current document is of
// another kind, or that holds none, is passed over), all within one search
// limit however many offices there are. On a complete window stack the
// search ends at the first shown one in the stack, the office in front.
// When none is found, failure (when given) says why.
std::vector<FoundDocument> FindCurrentDocuments(const OfficeEndpoint& endpoint,
                                                const std::vector<uint64_t>& windowProcesses,
                                                const DocumentKind& kind, WindowStack stack,
                                                AttachFailure* failure = nullptr);

}  // namespace velmora::libreoffice
