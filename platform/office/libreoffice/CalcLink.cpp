// How text reaches Calc: into the cell under the cell cursor of the current
// spreadsheet, as text, unless Calc would refuse the user's typing there;
// every call runs under the link's call limit but the quit, which may bring
// the office's save question.
#include "CalcLink.h"

#include "CalcCursor.h"
#include "DocumentWindow.h"
#include "OfficeCall.h"
#include "OfficeQuit.h"
#include "OfficeRefusals.h"
#include "UnoStrings.h"

#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <com/sun/star/uno/RuntimeException.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>

namespace velmora::libreoffice {

using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;
using css::uno::UNO_SET_THROW;

namespace {

bool IsSpreadsheet(const Reference<css::frame::XModel>& document)
{
    return Reference<css::sheet::XSpreadsheetDocument>(document, UNO_QUERY).is();
}

// A single selected cell is the active cell. A selection of ranges collapses
// to the cell cursor within it, as the active cell does; should the view not
// tell where its cursor is, the first cell of a single range stands in.
Reference<css::table::XCell> ActiveCell(const Reference<css::frame::XModel>& document)
{
    Reference<css::frame::XController> controller(document->getCurrentController(), UNO_SET_THROW);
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

}  // namespace

CalcLink::CalcLink(DocumentSearch search) : m_search(std::move(search)) {}

velmora::AttachFailure CalcLink::Attach()
{
    return AttachUnlessAttached(m_search, IsSpreadsheet, m_attached);
}

bool CalcLink::IsAttached() const
{
    return m_attached.has_value();
}

CallOutcome CalcLink::ReadActiveCell(Reference<css::table::XCell>& cell)
{
    if (Attach() != velmora::AttachFailure::None)
        return NoObjectOutcome("Application.ActiveCell");
    const Reference<css::frame::XModel> document = m_attached->document;
    return OutcomeOf(RunOfficeCall(*m_attached->link, [&] { cell = ActiveCell(document); }),
                     CallOutcome::Kind::ReadFailed, "Application.ActiveCell");
}

// The cell's text is set as it is: unlike input typed into the cell, it is
// never read as a number, a date or a formula. Where Calc would refuse the
// user's typing, nothing is written and the refusal is the outcome.
CallOutcome CalcLink::WriteActiveCell(const std::string& text)
{
    Reference<css::table::XCell> cell;
    if (CallOutcome read = ReadActiveCell(cell); !read.Succeeded())
        return read;
    const Reference<css::frame::XModel> document = m_attached->document;
    std::optional<Refusal> refusal;
    const CallOutcome outcome = OutcomeOf(RunOfficeCall(*m_attached->link,
                                                        [&] {
                                                            refusal = RefusalOfCellWrite(document, cell);
                                                            if (refusal)
                                                                return;
                                                            Reference<css::text::XTextRange> range(cell,
                                                                                                   UNO_QUERY_THROW);
                                                            range->setString(ToOUString(std::string_view(text)));
                                                        }),
                                          CallOutcome::Kind::WriteFailed, "Range.FormulaR1C1");
    if (outcome.Succeeded() && refusal)
        return RefusedOutcome(*refusal);
    return outcome;
}

// Only the window of an office on our X server is an X window: a headless
// office has none, and a native Wayland office's handle names no X window.
WindowId CalcLink::DocumentWindow()
{
    if (!m_attached || !m_attached->xWindows)
        return 0;
    const Reference<css::frame::XModel> document = m_attached->document;
    int32_t handle = 0;
    if (RunOfficeCall(*m_attached->link, [&] { handle = DocumentWindowHandle(document); }))
        return 0;
    return static_cast<uint32_t>(handle);
}

// "Quit" of the spreadsheet closes the office's spreadsheets, never its text
// documents; the office itself ends once no document is left. While a cell
// is being edited Calc is busy with the edit, which closing would end: the
// request is refused and everything stays open.
void CalcLink::AskToQuitAndRelease()
{
    if (!m_attached)
        return;
    const AttachedDocument attached = *m_attached;
    m_attached.reset();
    UnoBridge& link = *attached.link;
    RunOfficeCall(
        link,
        [&] {
            if (!link.Limited([&] { return CellBeingEdited(attached.document); }))
                QuitDocumentsOfKind(link, IsSpreadsheet);
        },
        CallWait::OnTheUser);
}

}  // namespace velmora::libreoffice
