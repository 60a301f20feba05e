#include "CalcApplication.h"

#include "CalcCell.h"
#include "CalcCursor.h"
#include "DocumentWindow.h"
#include "OfficeRefusals.h"
#include "platform/automation/RunningObjectTable.h"

#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/uno/RuntimeException.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>

namespace velmora::libreoffice {

using namespace automation;
using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;
using css::uno::UNO_SET_THROW;

namespace {

enum : DispId { kActiveCell = 1, kQuit = 2, kHwnd = 3 };

std::vector<DispatchMember> Members()
{
    return {
        {u"ActiveCell", kActiveCell, MemberKind::ReadOnlyProperty},
        {u"Quit", kQuit, MemberKind::Method},
        {u"Hwnd", kHwnd, MemberKind::ReadOnlyProperty},
    };
}

bool IsSpreadsheet(const Reference<css::frame::XModel>& document)
{
    return Reference<css::sheet::XSpreadsheetDocument>(document, UNO_QUERY).is();
}

}  // namespace

CalcApplication::CalcApplication(std::shared_ptr<UnoBridge> link, Reference<css::frame::XModel> document,
                                 bool xWindows)
    : LibreOfficeApplication(Members(), kExcelApplicationIid, kExcelEventsIid, std::move(link), 0, IsSpreadsheet),
      m_document(std::move(document)),
      m_xWindows(xWindows)
{
}

bool CalcApplication::WaitsOnUser(DispId id) const
{
    return id == kQuit;
}

HResult CalcApplication::InvokeMember(DispId id, InvokeKind /*kind*/, const std::vector<Variant>& args,
                                      Variant* result)
{
    switch (id) {
    case kActiveCell:
        if (result != nullptr)
            *result = Variant::FromObject(std::make_shared<CalcCell>(Link(), m_document, ActiveCell()));
        return kOk;
    case kQuit:
        // Closing would end the user's edit of a cell; Calc is busy with it.
        if (Link()->Limited([this] { return CellBeingEdited(m_document); }))
            return kCallRejected;
        return Quit(args);
    case kHwnd:
        if (result != nullptr)
            *result = Variant::FromInt(m_xWindows ? DocumentWindowHandle(m_document) : 0);
        return kOk;
    default:
        return kMemberNotFound;
    }
}

// A single selected cell is the active cell. A selection of ranges collapses
// to the cell cursor within it, as the active cell does; should the view not
// tell where its cursor is, the first cell of a single range stands in.
Reference<css::table::XCell> CalcApplication::ActiveCell() const
{
    Reference<css::frame::XController> controller(m_document->getCurrentController(), UNO_SET_THROW);
    Reference<css::view::XSelectionSupplier> view(controller, UNO_QUERY_THROW);
    const css::uno::Any selection = view->getSelection();
    if (Reference<css::table::XCell> cell(selection, UNO_QUERY); cell.is())
        return cell;
    if (Reference<css::table::XCell> cursor = CursorCell(controller); cursor.is())
        return cursor;
    if (Reference<css::table::XCellRange> range(selection, UNO_QUERY); range.is())
        return Reference<css::table::XCell>(range->getCellByPosition(0, 0), UNO_SET_THROW);
    throw css::uno::RuntimeException("the spreadsheet view has no active cell");
}

}  // namespace velmora::libreoffice
