/*
 * Connects lookups in the running-object table to a live office. Registration stores one provider
 * per class id; when a lookup runs a provider, it searches for a current document of the matching
 * kind and wraps it in a new application object. The search's failure reasons are turned into
 * result codes on the way back, and the providers stay in the table until they are revoked.
 */
#include "LibreOfficeBackends.h"

#include "CalcApplication.h"
#include "DocumentSearch.h"
#include "LibreOfficeBackendsForTests.h"
#include "WriterApplication.h"
#include "platform/automation/RunningObjectTable.h"

#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/text/XTextDocument.hpp>

namespace velmora::libreoffice {

using namespace automation;
using css::uno::Reference;
using css::uno::UNO_QUERY;

namespace {

// Keeps the reasons apart for the caller: an office that does not answer gives kTimedOut, while
// one without a fitting document gives kNoObject.
HResult AttachFailureCode(velmora::AttachFailure failure)
{
    switch (failure) {
    case velmora::AttachFailure::None:
        return kOk;
    case velmora::AttachFailure::OfficeDoesNotAnswer:
        return kTimedOut;
    case velmora::AttachFailure::NoPipeFolder:
        return kCannotMake;
    case velmora::AttachFailure::NoDocumentOfKind:
        return kNoObject;
    // Leaves the switch for the shared return below, which also catches a value that no case
    // names.
    case velmora::AttachFailure::NotRunning:
        break;
    }
    return kUnavailable;
}

using WindowProcesses = std::function<std::vector<uint64_t>()>;

// The kind is decided by whether the document supports the interface; a null document gives false,
// since the query on it yields an empty reference.
template <typename DocumentInterface>
bool IsOfKind(const Reference<css::frame::XModel>& document)
{
    return Reference<DocumentInterface>(document, UNO_QUERY).is();
}

// Attaches to the current document of the wanted kind (a text document for
// Writer, a spreadsheet for Calc) of the office the user works in and wraps
// it; without one, the role is not running.
template <typename DocumentInterface, typename MakeApplication>
HResult Attach(const OfficeEndpoint& endpoint, const WindowProcesses& windowProcesses,
               const ChooseDocument& chooseDocument, std::shared_ptr<AutomationObject>& out, MakeApplication make)
{
    // Cleared before the search, so a failed lookup cannot leave the caller with an object from an
    // earlier one.
    out.reset();
    AttachedDocument attached;
    const velmora::AttachFailure failure = AttachToCurrentDocument({endpoint, windowProcesses, chooseDocument},
                                                                   IsOfKind<DocumentInterface>, attached);
    if (failure != velmora::AttachFailure::None)
        return AttachFailureCode(failure);
    // Reached only after a successful attach, so make can rely on the link and document that the
    // search filled in.
    out = make(attached.link, attached.document, attached.xWindows);
    return kOk;
}

}  // namespace

void RegisterLibreOfficeBackends(Clipboard& clipboard, WindowProcesses windowProcesses, ChooseDocument chooseDocument)
{
    // Passes a default-constructed endpoint to the other overload, which does the registering.
    RegisterLibreOfficeBackends(clipboard, OfficeEndpoint{}, std::move(windowProcesses), std::move(chooseDocument));
}

void RegisterLibreOfficeBackends(Clipboard& clipboard, const OfficeEndpoint& endpoint,
                                 WindowProcesses windowProcesses, ChooseDocument chooseDocument)
{
    RunningObjectTable& table = RunningObjectTable::Instance();
    // The endpoint and both callbacks are copied into the provider, because it runs after this
    // function has returned; the clipboard is held by reference only.
    table.Register(kWordApplicationClassId, [endpoint, windowProcesses, chooseDocument,
                                             &clipboard](std::shared_ptr<AutomationObject>& out) {
        return Attach<css::text::XTextDocument>(
            endpoint, windowProcesses, chooseDocument, out, [&clipboard](auto link, auto document, bool) {
                return std::make_shared<WriterApplication>(link, document, clipboard);
            });
    });
    // Calc takes the xWindows flag that the Writer provider ignores, and needs no clipboard.
    table.Register(kExcelApplicationClassId, [endpoint, windowProcesses,
                                              chooseDocument](std::shared_ptr<AutomationObject>& out) {
        return Attach<css::sheet::XSpreadsheetDocument>(
            endpoint, windowProcesses, chooseDocument, out, [](auto link, auto document, bool xWindows) {
                return std::make_shared<CalcApplication>(link, document, xWindows);
            });
    });
}

void RevokeLibreOfficeBackends()
{
    // These must be the same two class ids that registration uses, or a provider would stay behind
    // with its captured clipboard reference.
    RunningObjectTable::Instance().Revoke(kWordApplicationClassId);
    RunningObjectTable::Instance().Revoke(kExcelApplicationClassId);
}

}  // namespace velmora::libreoffice
