#pragma once

#include "OfficeEndpoint.h"

#include <optional>
#include <string>

namespace velmora::libreoffice {

// Set for our own UNO runtime; an office we hand arguments to must not see it,
// or it might settle on another profile than the running instance.
inline constexpr const char* kUreBootstrapVariable = "URE_BOOTSTRAP";

// The program directory of an office process of this user that runs with the
// profile (the -env:UserInstallation URL; empty for the default profile).
std::optional<std::string> FindRunningOffice(const std::string& userInstallation);

// Asks the running instance, through the office's own launcher, to listen on
// the endpoint's pipe. The launcher hands its arguments to the instance that
// runs with the same profile and ends. Should that instance end just before,
// the launcher starts a new office instead; nothing can close that gap from
// outside. False when the launcher could not be run or failed.
bool AskOfficeToListen(const std::string& programDir, const OfficeEndpoint& endpoint);

}  // namespace velmora::libreoffice
