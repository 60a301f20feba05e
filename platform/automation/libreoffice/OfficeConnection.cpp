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

// Connects to the office's own pipe, asking the office to listen there
// first when nothing does. A socket on the path that the office does not
// listen on was left behind by an earlier office of that pid, or made by
// another program of the user's: it is replaced, but only before the office
// is asked, never the office's own socket between its bind and its listen.
std::shared_ptr<UnoBridge> ConnectToOwnPipe(const OfficeProcess& office, const std::string& pipeName,
                                            const std::string& path, Clock::time_point deadline,
                                            Clock::time_point searchEnd)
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
            // by a busy machine may have used up most of the first; but none
            // beyond the end of the whole search.
            deadline = std::min(searchEnd, std::max(deadline, Clock::now() + kAttachLimit));
            continue;
        }
        std::this_thread::sleep_for(kRetryInterval);
    }
    return nullptr;
}

std::shared_ptr<UnoBridge> LinkTo(const OfficeEndpoint& endpoint, const OfficeProcess& office,
                                  Clock::time_point deadline, Clock::time_point searchEnd)
{
    const std::string pipeName = OfficePipeName(endpoint.pipeName, office);
    const std::string path = PipeSocketPath(pipeName);
    return SharedUnoBridge(path, [&] { return ConnectToOwnPipe(office, pipeName, path, deadline, searchEnd); });
}

// The offices the endpoint accepts, in the order of their windows; none when
// the UNO runtime or the pipes' folder is not there.
std::vector<OfficeProcess> OfficesToAsk(const OfficeEndpoint& endpoint, const std::vector<uint64_t>& windowProcesses)
{
    try {
        LocalContext();
    } catch (const cppu::BootstrapException&) {
        return {};
    }
    if (!MakePrivatePipeFolder(endpoint.pipeName))
        return {};
    std::vector<OfficeProcess> offices = FindRunningOffices();
    std::erase_if(offices, [&endpoint](const OfficeProcess& office) {
        return endpoint.acceptsOffice && !endpoint.acceptsOffice(office);
    });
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

}  // namespace

std::shared_ptr<UnoBridge> AttachToOffice(const OfficeEndpoint& endpoint,
                                          const std::vector<uint64_t>& windowProcesses)
{
    const Clock::time_point start = Clock::now();
    const Clock::time_point deadline = start + kAttachLimit;
    for (const OfficeProcess& office : OfficesToAsk(endpoint, windowProcesses)) {
        if (std::shared_ptr<UnoBridge> link = LinkTo(endpoint, office, deadline, start + kSearchLimit))
            return link;
        if (Clock::now() >= deadline)
            break;
    }
    return nullptr;
}

std::vector<FoundDocument> FindCurrentDocuments(const OfficeEndpoint& endpoint,
                                                const std::vector<uint64_t>& windowProcesses,
                                                const DocumentKind& kind, WindowStack stack)
{
    const Clock::time_point searchEnd = Clock::now() + kSearchLimit;
    std::vector<FoundDocument> found;
    for (const OfficeProcess& office : OfficesToAsk(endpoint, windowProcesses)) {
        const Clock::time_point now = Clock::now();
        if (now >= searchEnd)
            break;
        // A frozen office uses up at most its own attach limit of the search.
        std::shared_ptr<UnoBridge> link = LinkTo(endpoint, office, std::min(searchEnd, now + kAttachLimit),
                                                 searchEnd);
        if (link == nullptr)
            continue;
        std::optional<FoundDocument> document;
        try {
            document = CurrentDocumentOfKind(std::move(link), kind, searchEnd);
        } catch (const css::uno::Exception&) {
            // An office that does not answer in time, or went away, holds
            // nothing to deliver into.
        }
        if (!document)
            continue;
        document->facts.windowPlace = WindowPlace(office, windowProcesses);
        found.push_back(std::move(*document));
        if (stack == WindowStack::Complete && found.back().facts.shown && found.back().facts.windowPlace)
            break;
    }
    return found;
}

}  // namespace velmora::libreoffice
