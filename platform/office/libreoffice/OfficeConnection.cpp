#include "OfficeConnection.h"

#include "LinkTimeLimits.h"
#include "LocalContext.h"
#include "OfficeOrder.h"
#include "OfficePipe.h"
#include "OfficeSocket.h"
#include "RunningOffice.h"
#include "SharedUnoBridges.h"
#include "UnoStrings.h"

#include <com/sun/star/awt/XWindow2.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/frame/XTitle.hpp>
#include <cppuhelper/bootstrap.hxx>

#include <algorithm>
#include <chrono>
#include <thread>
#include <unistd.h>

namespace velmora::libreoffice {

namespace {

using Clock = std::chrono::steady_clock;
using css::uno::Reference;
using css::uno::UNO_QUERY;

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
                                            Clock::time_point deadline, Clock::time_point searchEnd, bool& noAnswer)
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
    // busy machine may have used up most of the first; but none beyond the
    // end of the whole search.
    deadline = std::min(searchEnd, std::max(deadline, Clock::now() + kAttachLimit));
    if (LinkOverNewPipe(office, PipeSocketPath(pipeName), deadline, link) == PipeOutcome::Linked)
        return link;
    noAnswer = noAnswer || StillRunning(office);
    return nullptr;
}

// One bridge per office and endpoint, whatever pipe it came over: a new
// folder (the old one removed meanwhile) makes no second bridge beside a
// live one.
std::shared_ptr<UnoBridge> LinkTo(const OfficeEndpoint& endpoint, const std::string& folder,
                                  const OfficeProcess& office, Clock::time_point deadline,
                                  Clock::time_point searchEnd, bool& noAnswer)
{
    const std::string officeKey = endpoint.pipeName + "/" + std::to_string(office.pid) + "-" +
                                  std::to_string(office.startTime);
    return SharedUnoBridge(officeKey,
                           [&] { return ConnectToOwnPipe(office, folder, deadline, searchEnd, noAnswer); });
}

// The offices the endpoint accepts, in the order of their windows, and the
// folder of our pipes; none when the UNO runtime is not there, no office
// runs or the folder cannot be made (said in why).
std::vector<OfficeProcess> OfficesToAsk(const OfficeEndpoint& endpoint, const std::vector<uint64_t>& windowProcesses,
                                        std::string& folder, AttachFailure& why)
{
    try {
        LocalContext();
    } catch (const cppu::BootstrapException&) {
        return {};
    }
    std::vector<OfficeProcess> offices = FindRunningOffices();
    std::erase_if(offices, [&endpoint](const OfficeProcess& office) {
        return endpoint.acceptsOffice && !endpoint.acceptsOffice(office);
    });
    if (offices.empty())
        return {};
    const std::optional<std::string> pipeFolder = PrivatePipeFolder(endpoint.pipeName);
    if (!pipeFolder) {
        why = AttachFailure::NoPipeFolder;
        return {};
    }
    folder = *pipeFolder;
    RemovePipesOfEndedOffices(folder);
    PutInWindowOrder(offices, windowProcesses);
    return offices;
}

// The document's frame window, null when it has none (any more).
Reference<css::awt::XWindow2> FrameWindow(const Reference<css::frame::XModel>& document)
{
    Reference<css::frame::XController> controller = document->getCurrentController();
    Reference<css::frame::XFrame> frame = controller.is() ? controller->getFrame() : nullptr;
    return Reference<css::awt::XWindow2>(frame.is() ? frame->getContainerWindow() : nullptr, UNO_QUERY);
}

std::string TitleOf(const Reference<css::frame::XModel>& document)
{
    if (Reference<css::frame::XTitle> title(document, UNO_QUERY); title.is())
        return ToUtf8(title->getTitle());
    return ToUtf8(document->getURL());
}

// The office's current document when it is of the kind, with what tells
// whether the user works in it, read under what is left of the search.
std::optional<FoundDocument> CurrentDocumentOfKind(std::shared_ptr<UnoBridge> link, const DocumentKind& kind,
                                                   Clock::time_point searchEnd)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(searchEnd - Clock::now());
    if (left <= std::chrono::milliseconds::zero())
        return std::nullopt;
    const std::unique_ptr<CallDeadline> deadline = link->Deadline(std::min(left, kCallLimit));
    Reference<css::frame::XModel> document(link->Desktop()->getCurrentComponent(), UNO_QUERY);
    if (!document.is() || !kind(document))
        return std::nullopt;
    FoundDocument found{std::move(link), document, {}};
    if (const Reference<css::awt::XWindow2> window = FrameWindow(document); window.is()) {
        found.facts.shown = window->isVisible();
        found.facts.focused = found.facts.shown && (window->isActive() || window->hasFocus());
    }
    found.facts.title = TitleOf(document);
    return found;
}

AttachFailure& FailureOrIgnored(AttachFailure* failure, AttachFailure& ignored)
{
    AttachFailure& why = failure != nullptr ? *failure : ignored;
    why = AttachFailure::NoOffice;
    return why;
}

}  // namespace

std::shared_ptr<UnoBridge> AttachToOffice(const OfficeEndpoint& endpoint,
                                          const std::vector<uint64_t>& windowProcesses, AttachFailure* failure)
{
    AttachFailure ignored = AttachFailure::NoOffice;
    AttachFailure& why = FailureOrIgnored(failure, ignored);
    const Clock::time_point start = Clock::now();
    const Clock::time_point deadline = start + kAttachLimit;
    std::string folder;
    bool noAnswer = false;
    for (const OfficeProcess& office : OfficesToAsk(endpoint, windowProcesses, folder, why)) {
        if (std::shared_ptr<UnoBridge> link = LinkTo(endpoint, folder, office, deadline, start + kSearchLimit,
                                                     noAnswer))
            return link;
        if (Clock::now() >= deadline)
            break;
    }
    if (noAnswer)
        why = AttachFailure::OfficeDoesNotAnswer;
    return nullptr;
}

std::vector<FoundDocument> FindCurrentDocuments(const OfficeEndpoint& endpoint,
                                                const std::vector<uint64_t>& windowProcesses,
                                                const DocumentKind& kind, WindowStack stack, AttachFailure* failure)
{
    AttachFailure ignored = AttachFailure::NoOffice;
    AttachFailure& why = FailureOrIgnored(failure, ignored);
    const Clock::time_point searchEnd = Clock::now() + kSearchLimit;
    std::string folder;
    bool noAnswer = false;
    bool anyAnswered = false;
    std::vector<FoundDocument> found;
    for (const OfficeProcess& office : OfficesToAsk(endpoint, windowProcesses, folder, why)) {
        const Clock::time_point now = Clock::now();
        if (now >= searchEnd) {
            noAnswer = true;
            break;
        }
        // A frozen office uses up at most its own attach limit of the search.
        std::shared_ptr<UnoBridge> link = LinkTo(endpoint, folder, office, std::min(searchEnd, now + kAttachLimit),
                                                 searchEnd, noAnswer);
        if (link == nullptr)
            continue;
        std::optional<FoundDocument> document;
        try {
            document = CurrentDocumentOfKind(link, kind, searchEnd);
            anyAnswered = true;
        } catch (const css::uno::Exception&) {
            // An office that does not answer in time, or went away, holds
            // nothing to deliver into.
            noAnswer = noAnswer || link->Severed();
        }
        if (!document)
            continue;
        document->facts.windowPlace = WindowPlace(office, windowProcesses);
        found.push_back(std::move(*document));
        if (stack == WindowStack::Complete && found.back().facts.shown && found.back().facts.windowPlace)
            break;
    }
    if (found.empty() && why == AttachFailure::NoOffice) {
        if (noAnswer)
            why = AttachFailure::OfficeDoesNotAnswer;
        else if (anyAnswered)
            why = AttachFailure::NoDocumentOfKind;
    }
    return found;
}

}  // namespace velmora::libreoffice
