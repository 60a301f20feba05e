#pragma once

#include "platform/office/libreoffice/OfficeEndpoint.h"

#include <optional>
#include <string>

namespace velmora::testing {

// The backend's endpoint for a test: the test's own pipe, and only the offices
// that run on the test's profile (the file URL) may be asked to listen, never
// an office of another test that runs at the same time.
inline libreoffice::OfficeEndpoint TestEndpoint(const std::string& pipeName, const std::string& profileUrl)
{
    const std::string argument = "-env:UserInstallation=" + profileUrl;
    return {pipeName,
            [argument](const libreoffice::OfficeProcess& office) { return office.profileArgument == argument; }};
}

// The running office the endpoint accepts, as the backend finds it.
inline std::optional<libreoffice::OfficeProcess> AcceptedOffice(const libreoffice::OfficeEndpoint& endpoint)
{
    for (const libreoffice::OfficeProcess& office : libreoffice::FindRunningOffices()) {
        if (endpoint.acceptsOffice(office))
            return office;
    }
    return std::nullopt;
}

}  // namespace velmora::testing
