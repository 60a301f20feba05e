#include "LibreOfficeBackends.h"

#include "CalcApplication.h"
#include "LibreOfficeBackendsForTests.h"
#include "OfficeConnection.h"
#include "WriterApplication.h"
#include "platform/automation/OutgoingCalls.h"
#include "platform/automation/RunningObjectTable.h"

#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/text/XTextDocument.hpp>

namespace velmora::libreoffice {

using namespace automation;
using css::uno::Reference;
using css::uno::UNO_QUERY;

namespace {

HResult AttachFailureCode(AttachFailure failure)
{
    switch (failure) {
    case AttachFailure::OfficeDoesNotAnswer:
        return kTimedOut;
    case AttachFailure::NoPipeFolder:
        return kCannotMake;
    case AttachFailure::NoOffice:
        break;
    }
    return kUnavailable;
}

// The document the user works in, when it is of the wanted kind (a text
// document for Writer, a spreadsheet for Calc).
template <typename DocumentInterface>
Reference<css::frame::XModel> CurrentDocument(UnoBridge& link)
{
    const std::unique_ptr<CallDeadline> deadline = link.Deadline();
    const Reference<css::frame::XDesktop>& desktop = link.Desktop();
    Reference<css::lang::XComponent> current = desktop->getCurrentComponent();
    if (!Reference<DocumentInterface>(current, UNO_QUERY).is())
        return {};
    return Reference<css::frame::XModel>(current, UNO_QUERY);
}

template <typename DocumentInterface, typename MakeApplication>
HResult AttachNow(const OfficeEndpoint& endpoint, const std::vector<uint64_t>& windowProcesses,
                  std::shared_ptr<AutomationObject>& out, MakeApplication& make)
{
    std::shared_ptr<UnoBridge> link;
    try {
        AttachFailure failure = AttachFailure::NoOffice;
        link = AttachToOffice(endpoint, windowProcesses, &failure);
        if (link == nullptr)
            return AttachFailureCode(failure);
        Reference<css::frame::XModel> document = CurrentDocument<DocumentInterface>(*link);
        if (!document.is())
            return kNoObject;
        out = make(link, document);
        return kOk;
    } catch (const css::uno::Exception&) {
        // Severed by the call limit, or the office went away meanwhile.
        return link != nullptr && link->Severed() ? kTimedOut : kUnavailable;
    }
}

// Attaches to the office and wraps its current document when it is of the
// wanted kind. Any other document, or none, and no office at all, leave the
// role not running. It runs as an outgoing call, so that the windows keep
// painting while an office that does not answer uses up the attach limit;
// the window system is asked before, on this thread.
using WindowProcesses = std::function<std::vector<uint64_t>()>;

template <typename DocumentInterface, typename MakeApplication>
HResult Attach(const OfficeEndpoint& endpoint, const WindowProcesses& windowProcesses,
               std::shared_ptr<AutomationObject>& out, MakeApplication make)
{
    out.reset();
    const std::vector<uint64_t> front = windowProcesses ? windowProcesses() : std::vector<uint64_t>();
    HResult result = kUnavailable;
    RunOutgoingCall([&] { result = AttachNow<DocumentInterface>(endpoint, front, out, make); });
    return result;
}

}  // namespace

void RegisterLibreOfficeBackends(Clipboard& clipboard, WindowProcesses windowProcesses)
{
    RegisterLibreOfficeBackends(clipboard, OfficeEndpoint{}, std::move(windowProcesses));
}

void RegisterLibreOfficeBackends(Clipboard& clipboard, const OfficeEndpoint& endpoint,
                                 WindowProcesses windowProcesses)
{
    RunningObjectTable& table = RunningObjectTable::Instance();
    table.Register(kWordApplicationClassId,
                   [endpoint, windowProcesses, &clipboard](std::shared_ptr<AutomationObject>& out) {
                       return Attach<css::text::XTextDocument>(
                           endpoint, windowProcesses, out, [&clipboard](auto link, auto document) {
                               return std::make_shared<WriterApplication>(link, document, clipboard);
                           });
                   });
    table.Register(kExcelApplicationClassId, [endpoint, windowProcesses](std::shared_ptr<AutomationObject>& out) {
        return Attach<css::sheet::XSpreadsheetDocument>(endpoint, windowProcesses, out, [](auto link, auto document) {
            return std::make_shared<CalcApplication>(link, document);
        });
    });
}

void RevokeLibreOfficeBackends()
{
    RunningObjectTable::Instance().Revoke(kWordApplicationClassId);
    RunningObjectTable::Instance().Revoke(kExcelApplicationClassId);
}

}  // namespace velmora::libreoffice
