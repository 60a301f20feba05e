#pragma once

#include <string>

namespace velmora::libreoffice {

// Where the backend looks for the office. The program always uses the
// defaults; the integration tests point it at an office of their own.
struct OfficeEndpoint {
    // The UNO pipe, a local socket that only its owner can open.
    std::string pipeName = "velmora";
    // The user profile of the instance that may be asked to listen on the
    // pipe, as the file URL given to -env:UserInstallation; empty for the
    // user's default profile.
    std::string userInstallation;
};

}  // namespace velmora::libreoffice
