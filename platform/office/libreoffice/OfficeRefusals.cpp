/*
 * Finds out, before a write into a cell, whether Calc would refuse it, by reading the document's
 * state over UNO. RefusalOfCellWrite returns the first refusal that applies. The check for an open
 * edit goes from the document's controller to its window and down the accessibility tree; the
 * check for a lock goes from the cell to its sheet. An object or interface missing on the way
 * counts as no obstacle, except for the protection of a cell on a protected sheet.
 */
#include "OfficeRefusals.h"

#include <com/sun/star/accessibility/AccessibleRole.hpp>
#include <com/sun/star/accessibility/XAccessible.hpp>
#include <com/sun/star/accessibility/XAccessibleContext.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/sheet/XSheetCellRange.hpp>
#include <com/sun/star/util/CellProtection.hpp>
#include <com/sun/star/util/XProtectable.hpp>

namespace velmora::libreoffice {

using css::accessibility::XAccessible;
using css::accessibility::XAccessibleContext;
using css::uno::Reference;
using css::uno::UNO_QUERY;
namespace Role = css::accessibility::AccessibleRole;

namespace {

// The panes between a frame's window and the document view it holds. Only
// these are searched: the tool bars and menus beside them are many, and the
// sheet below has a child for every cell.
bool LeadsToTheDocumentView(sal_Int16 role)
{
    return role == Role::ROOT_PANE || role == Role::PANEL || role == Role::SCROLL_PANE;
}

// Searches depth first for the spreadsheet's accessible context and returns an empty reference
// when there is none. The window is depth 0 and contexts down to depth 8 are looked at, which
// bounds the recursion however deep the panes nest.
Reference<XAccessibleContext> SpreadsheetView(const Reference<XAccessibleContext>& context, int depth)
{
    if (!context.is() || depth > 8)
        return {};
    const sal_Int16 role = context->getAccessibleRole();
    // Tested before the pane filter, because the view's own role is not among those the search
    // descends through and would be turned away there.
    if (role == Role::DOCUMENT_SPREADSHEET)
        return context;
    if (!LeadsToTheDocumentView(role))
        return {};
    const sal_Int32 count = context->getAccessibleChildCount();
    for (sal_Int32 i = 0; i < count; ++i) {
        const Reference<XAccessible> child = context->getAccessibleChild(i);
        if (!child.is())
            continue;
        if (Reference<XAccessibleContext> view = SpreadsheetView(child->getAccessibleContext(), depth + 1); view.is())
            return view;
    }
    return {};
}

// The spreadsheet's view shows the sheet as a table; while a cell is
// edited, the cell's editor stands beside it as a text frame.
bool ShowsACellEditor(const Reference<XAccessibleContext>& view)
{
    // Only the view's direct children are asked for their role. The table among them is not
    // entered, so the cost does not grow with its cells.
    const sal_Int32 count = view->getAccessibleChildCount();
    for (sal_Int32 i = 0; i < count; ++i) {
        const Reference<XAccessible> child = view->getAccessibleChild(i);
        if (!child.is())
            continue;
        const Reference<XAccessibleContext> context = child->getAccessibleContext();
        if (context.is() && context->getAccessibleRole() == Role::TEXT_FRAME)
            return true;
    }
    return false;
}

bool IsLockedOnAProtectedSheet(const Reference<css::table::XCell>& cell)
{
    Reference<css::sheet::XSheetCellRange> range(cell, UNO_QUERY);
    if (!range.is())
        return false;
    Reference<css::util::XProtectable> sheet(range->getSpreadsheet(), UNO_QUERY);
    // A cell's lock takes effect only while its sheet is protected, so an unprotected sheet
    // settles the matter before the cell's properties are read.
    if (!sheet.is() || !sheet->isProtected())
        return false;
    Reference<css::beans::XPropertySet> properties(cell, UNO_QUERY);
    css::util::CellProtection protection;
    // A cell whose protection cannot be read counts as locked, as cells are
    // by default.
    if (!properties.is() || !(properties->getPropertyValue("CellProtection") >>= protection))
        return true;
    return protection.IsLocked;
}

}  // namespace

bool CellBeingEdited(const Reference<css::frame::XModel>& document)
{
    Reference<css::frame::XController> controller = document->getCurrentController();
    if (!controller.is())
        return false;
    Reference<css::frame::XFrame> frame = controller->getFrame();
    if (!frame.is())
        return false;
    Reference<XAccessible> window(frame->getContainerWindow(), UNO_QUERY);
    if (!window.is())
        return false;
    const Reference<XAccessibleContext> view = SpreadsheetView(window->getAccessibleContext(), 0);
    // The search may come back empty and ShowsACellEditor calls its view unchecked, so the is()
    // test has to come first.
    return view.is() && ShowsACellEditor(view);
}

bool IsReadOnly(const Reference<css::frame::XModel>& document)
{
    Reference<css::frame::XStorable> storable(document, UNO_QUERY);
    return storable.is() && storable->isReadonly();
}

std::optional<Refusal> RefusalOfCellWrite(const Reference<css::frame::XModel>& document,
                                          const Reference<css::table::XCell>& cell)
{
    // The order decides which reason is given when several hold: an open edit in a read-only
    // document is reported as CellBeingEdited.
    if (CellBeingEdited(document))
        return Refusal::CellBeingEdited;
    if (IsReadOnly(document))
        return Refusal::ReadOnlyDocument;
    if (IsLockedOnAProtectedSheet(cell))
        return Refusal::ProtectedCell;
    return std::nullopt;
}

}  // namespace velmora::libreoffice
