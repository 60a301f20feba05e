#include "OfficeConnection.h"

#include "LinkTimeLimits.h"
#include "LocalContext.h"
#include "OfficeOrder.h"
#include "OfficePipe.h"
#include "OfficeSocket.h"
#include "RunningOffice.h"
#include "SharedUnoBridges.h"

#include <cppuhelper/bootstrap.hxx>

#include <algorithm>
#include <chrono>
#include <thread>
#include <unistd.h>

namespace velmora::libreoffice {

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kRetryInterval = std::chrono::milliseconds(50);

// Connects to the office's own pipe, asking the office to listen there
// first when nothing does. A socket on the path that the office does not
// listen on was left behind by an earlier office of that pid, or made by
// another program of the user's: it is replaced, but only before the office
// is asked, never the office's own socket between its bind and its listen.
std::shared_ptr<UnoBridge> ConnectToOwnPipe(const OfficeProcess& office, const std::string& pipeName,
                                            const std::string& path, Clock::time_point deadline)
{
    bool asked = false;
    while (Clock::now() < deadline) {
        const PipeSocketState socket = InspectPipeSocket(path);
        if (socket == PipeSocketState::Foreign)
            return nullptr;
        if (socket == PipeSocketState::Ours) {
            const OfficeSocket connected = ConnectToOffice(path, office, deadline);
            if (connected.check == ListenerCheck::TheOffice) {
                if (std::shared_ptr<UnoBridge> link = UnoBridge::Connect(connected.fd, deadline))
                    return link;
                // A handshake the office's bridge broke off (it does so now and
                // then while another bridge of this process to it is being torn
                // down) is tried again while the limit lasts.
                std::this_thread::sleep_for(kRetryInterval);
                continue;
            }
            if (connected.check == ListenerCheck::TimedOut)
                return nullptr;
            if (!asked)
                unlink(path.c_str());
        }
        if (!asked) {
            asked = true;
            if (!AskOfficeToListen(office, pipeName, deadline))
                return nullptr;
            // The office took the request: its socket, the connection and the
            // handshake get a limit of their own, since a launcher slowed down
            // by a busy machine may have used up most of the first.
            deadline = std::max(deadline, Clock::now() + kAttachLimit);
            continue;
        }
        std::this_thread::sleep_for(kRetryInterval);
    }
    return nullptr;
}

std::shared_ptr<UnoBridge> LinkTo(const OfficeEndpoint& endpoint, const OfficeProcess& office,
                                  Clock::time_point deadline)
{
    const std::string pipeName = OfficePipeName(endpoint.pipeName, office);
    const std::string path = PipeSocketPath(pipeName);
    return SharedUnoBridge(path, [&] { return ConnectToOwnPipe(office, pipeName, path, deadline); });
}

}  // namespace

std::shared_ptr<UnoBridge> AttachToOffice(const OfficeEndpoint& endpoint,
                                          const std::vector<uint64_t>& windowProcesses)
{
    const Clock::time_point deadline = Clock::now() + kAttachLimit;
    try {
        LocalContext();
    } catch (const cppu::BootstrapException&) {
        return nullptr;
    }
    if (!MakePrivatePipeFolder(endpoint.pipeName))
        return nullptr;
    std::vector<OfficeProcess> offices = FindRunningOffices();
    std::erase_if(offices, [&endpoint](const OfficeProcess& office) {
        return endpoint.acceptsOffice && !endpoint.acceptsOffice(office);
    });
    PutInWindowOrder(offices, windowProcesses);
    for (const OfficeProcess& office : offices) {
        if (std::shared_ptr<UnoBridge> link = LinkTo(endpoint, office, deadline))
            return link;
        if (Clock::now() >= deadline)
            break;
    }
    return nullptr;
}

}  // namespace velmora::libreoffice
