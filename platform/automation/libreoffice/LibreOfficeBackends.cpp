#include "LibreOfficeBackends.h"

#include "CalcApplication.h"
#include "LibreOfficeBackendsForTests.h"
#include "OfficeConnection.h"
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

// The document the user works in, when it is of the wanted kind (a text
// document for Writer, a spreadsheet for Calc).
template <typename DocumentInterface>
Reference<css::frame::XModel> CurrentDocument(const Reference<css::frame::XDesktop>& desktop)
{
    Reference<css::lang::XComponent> current = desktop->getCurrentComponent();
    if (!Reference<DocumentInterface>(current, UNO_QUERY).is())
        return {};
    return Reference<css::frame::XModel>(current, UNO_QUERY);
}

// Attaches to the office and wraps its current document when it is of the
// wanted kind. Any other document, or none, and no office at all, leave the
// role not running.
template <typename DocumentInterface, typename MakeApplication>
HResult Attach(const OfficeEndpoint& endpoint, std::shared_ptr<AutomationObject>& out, MakeApplication make)
{
    out.reset();
    try {
        Reference<css::frame::XDesktop> desktop = AttachToDesktop(endpoint);
        if (!desktop.is())
            return kUnavailable;
        Reference<css::frame::XModel> document = CurrentDocument<DocumentInterface>(desktop);
        if (!document.is())
            return kUnavailable;
        out = make(desktop, document);
        return kOk;
    } catch (const css::uno::Exception&) {
        return kUnavailable;
    }
}

}  // namespace

void RegisterLibreOfficeBackends(Clipboard& clipboard)
{
    RegisterLibreOfficeBackends(clipboard, OfficeEndpoint{});
}

void RegisterLibreOfficeBackends(Clipboard& clipboard, const OfficeEndpoint& endpoint)
{
    RunningObjectTable& table = RunningObjectTable::Instance();
    table.Register(kWordApplicationClassId, [endpoint, &clipboard](std::shared_ptr<AutomationObject>& out) {
        return Attach<css::text::XTextDocument>(endpoint, out, [&clipboard](auto desktop, auto document) {
            return std::make_shared<WriterApplication>(desktop, document, clipboard);
        });
    });
    table.Register(kExcelApplicationClassId, [endpoint](std::shared_ptr<AutomationObject>& out) {
        return Attach<css::sheet::XSpreadsheetDocument>(endpoint, out, [](auto desktop, auto document) {
            return std::make_shared<CalcApplication>(desktop, document);
        });
    });
}

void RevokeLibreOfficeBackends()
{
    RunningObjectTable::Instance().Revoke(kWordApplicationClassId);
    RunningObjectTable::Instance().Revoke(kExcelApplicationClassId);
}

}  // namespace velmora::libreoffice
