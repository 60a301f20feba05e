#include "OfficeConnection.h"

#include "LinkTimeLimits.h"
#include "LocalContext.h"
#include "OfficePipe.h"
#include "RunningOffice.h"

#include <cppuhelper/bootstrap.hxx>

#include <chrono>
#include <thread>

namespace velmora::libreoffice {

namespace {

constexpr auto kRetryInterval = std::chrono::milliseconds(50);

// After an office was asked to listen: its socket, once there, is made the
// owner's alone before anything connects to it.
std::shared_ptr<OfficeLink> WaitForPipe(const std::string& pipeName, const std::string& path)
{
    const auto deadline = std::chrono::steady_clock::now() + kListenLimit;
    for (;;) {
        switch (InspectPipeSocket(path)) {
        case PipeSocketState::Foreign:
            return nullptr;
        case PipeSocketState::OpenToOthers:
        case PipeSocketState::OwnerOnly:
            if (RestrictToOwner(path) && InspectPipeSocket(path) == PipeSocketState::OwnerOnly) {
                if (std::shared_ptr<OfficeLink> link = OfficeLink::Connect(pipeName))
                    return link;
            }
            break;
        case PipeSocketState::Absent:
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return nullptr;
        std::this_thread::sleep_for(kRetryInterval);
    }
}

std::shared_ptr<OfficeLink> ConnectToOffice(const OfficeEndpoint& endpoint)
{
    const std::string path = PipeSocketPath(endpoint.pipeName);
    switch (InspectPipeSocket(path)) {
    case PipeSocketState::Foreign:
    case PipeSocketState::OpenToOthers:
        return nullptr;
    case PipeSocketState::OwnerOnly:
        if (std::shared_ptr<OfficeLink> link = OfficeLink::Connect(endpoint.pipeName))
            return link;
        break;  // a socket left behind: an office may take its place
    case PipeSocketState::Absent:
        break;
    }
    for (const OfficeProcess& office : FindRunningOffices()) {
        if (endpoint.acceptsOffice && !endpoint.acceptsOffice(office))
            continue;
        if (!AskOfficeToListen(office, endpoint.pipeName))
            continue;
        if (std::shared_ptr<OfficeLink> link = WaitForPipe(endpoint.pipeName, path))
            return link;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<OfficeLink> AttachToOffice(const OfficeEndpoint& endpoint)
{
    try {
        LocalContext();
    } catch (const cppu::BootstrapException&) {
        return nullptr;
    }
    return ConnectToOffice(endpoint);
}

}  // namespace velmora::libreoffice
