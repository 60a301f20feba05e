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

enum class PipeOutcome {
    // The bridge is made.
    Linked,
    // Nothing listens there that is the office (or nothing at all): the
    // office may be asked under a new name.
    NotThere,
    // The office took no connection, or no handshake, within the limit.
    NoAnswer,
};

// Connects to the office on one of its pipes and shakes hands. Something
// else that listens there gets no byte and its socket goes: only we make
// sockets in the folder, and that one is not the office's. A socket that
// nothing listens on is left alone while its office runs (the office may be
// between its bind and its listen) and removed with the sockets of ended
// offices.
PipeOutcome LinkOverPipe(const OfficeProcess& office, const std::string& path, Clock::time_point deadline,
                         std::shared_ptr<UnoBridge>& link)
{
    while (Clock::now() < deadline) {
        if (InspectPipeSocket(path) != PipeSocketState::Ours)
            return PipeOutcome::NotThere;
        const OfficeSocket connected = ConnectToOffice(path, office, deadline);
        switch (connected.check) {
        case ListenerCheck::TheOffice:
            link = UnoBridge::Connect(connected.fd, deadline);
            if (link != nullptr)
                return PipeOutcome::Linked;
            // A handshake the office's bridge broke off (it does so now and
            // then while another bridge of this process to it is being torn
            // down) is tried again while the limit lasts.
            std::this_thread::sleep_for(kRetryInterval);
            continue;
        case ListenerCheck::NotTheOffice:
            unlink(path.c_str());
            return PipeOutcome::NotThere;
        case ListenerCheck::NothingListens:
            return PipeOutcome::NotThere;
        case ListenerCheck::TimedOut:
            return PipeOutcome::NoAnswer;
        }
    }
    return PipeOutcome::NoAnswer;
}

// Waits for the socket of the pipe the office was just asked to listen on,
// and links over it.
PipeOutcome LinkOverNewPipe(const OfficeProcess& office, const std::string& path, Clock::time_point deadline,
                            std::shared_ptr<UnoBridge>& link)
{
    while (Clock::now() < deadline) {
        const PipeSocketState socket = InspectPipeSocket(path);
        if (socket == PipeSocketState::Foreign)
            return PipeOutcome::NotThere;
        if (socket == PipeSocketState::Ours) {
            const PipeOutcome outcome = LinkOverPipe(office, path, deadline, link);
            if (outcome != PipeOutcome::NotThere || InspectPipeSocket(path) != PipeSocketState::Ours)
                return outcome;
        }
        std::this_thread::sleep_for(kRetryInterval);
    }
    return PipeOutcome::NoAnswer;
}

// Links over a pipe the office listens on already, or else asks it to listen
// on a new one: the office keeps every pipe it was asked for, so a pipe whose
// socket was removed (a cleaner of /tmp) is never asked for again.
std::shared_ptr<UnoBridge> ConnectToOwnPipe(const OfficeProcess& office, const std::string& folder,
                                            Clock::time_point deadline, bool& noAnswer)
{
    std::shared_ptr<UnoBridge> link;
    for (const std::string& name : OfficePipeNames(folder, office)) {
        const PipeOutcome outcome = LinkOverPipe(office, PipeSocketPath(name), deadline, link);
        if (outcome == PipeOutcome::Linked)
            return link;
        if (outcome == PipeOutcome::NoAnswer) {
            noAnswer = true;
            return nullptr;
        }
    }
    const std::string pipeName = FreshOfficePipeName(folder, office);
    if (!AskOfficeToListen(office, pipeName, deadline)) {
        noAnswer = noAnswer || (Clock::now() >= deadline && StillRunning(office));
        return nullptr;
    }
    // The office took the request: its socket, the connection and the
    // handshake get a limit of their own, since a launcher slowed down by a
    // busy machine may have used up most of the first.
    deadline = std::max(deadline, Clock::now() + kAttachLimit);
    if (LinkOverNewPipe(office, PipeSocketPath(pipeName), deadline, link) == PipeOutcome::Linked)
        return link;
    noAnswer = noAnswer || StillRunning(office);
    return nullptr;
}

// One bridge per office and endpoint, whatever pipe it came over: a new
// folder (the old one removed meanwhile) makes no second bridge beside a
// live one.
std::shared_ptr<UnoBridge> LinkTo(const OfficeEndpoint& endpoint, const std::string& folder,
                                  const OfficeProcess& office, Clock::time_point deadline, bool& noAnswer)
{
    const std::string officeKey = endpoint.pipeName + "/" + std::to_string(office.pid) + "-" +
                                  std::to_string(office.startTime);
    return SharedUnoBridge(officeKey, [&] { return ConnectToOwnPipe(office, folder, deadline, noAnswer); });
}

}  // namespace

std::shared_ptr<UnoBridge> AttachToOffice(const OfficeEndpoint& endpoint,
                                          const std::vector<uint64_t>& windowProcesses, AttachFailure* failure)
{
    AttachFailure ignored = AttachFailure::NoOffice;
    AttachFailure& why = failure != nullptr ? *failure : ignored;
    why = AttachFailure::NoOffice;
    const Clock::time_point deadline = Clock::now() + kAttachLimit;
    try {
        LocalContext();
    } catch (const cppu::BootstrapException&) {
        return nullptr;
    }
    std::vector<OfficeProcess> offices = FindRunningOffices();
    std::erase_if(offices, [&endpoint](const OfficeProcess& office) {
        return endpoint.acceptsOffice && !endpoint.acceptsOffice(office);
    });
    if (offices.empty())
        return nullptr;
    const std::optional<std::string> folder = PrivatePipeFolder(endpoint.pipeName);
    if (!folder) {
        why = AttachFailure::NoPipeFolder;
        return nullptr;
    }
    RemovePipesOfEndedOffices(*folder);
    PutInWindowOrder(offices, windowProcesses);
    bool noAnswer = false;
    for (const OfficeProcess& office : offices) {
        if (std::shared_ptr<UnoBridge> link = LinkTo(endpoint, *folder, office, deadline, noAnswer))
            return link;
        if (Clock::now() >= deadline)
            break;
    }
    if (noAnswer)
        why = AttachFailure::OfficeDoesNotAnswer;
    return nullptr;
}

}  // namespace velmora::libreoffice
