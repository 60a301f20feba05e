#pragma once

#include "OfficeEndpoint.h"
#include "UnoBridge.h"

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

}  // namespace velmora::libreoffice
