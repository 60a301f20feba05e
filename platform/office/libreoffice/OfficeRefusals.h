#pragma once

#include "delivery/CallOutcome.h"

#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/table/XCell.hpp>

#include <optional>

namespace velmora::libreoffice {

// Whether the user is editing a cell of the spreadsheet's view (F2, or text
// typed into a cell): the view then shows the cell's editor beside the
// sheet, as its accessibility tells. A write into the sheet would go under
// the open edit and be lost when the edit ends. False for a view without
// windows (a headless office), which has no editor.
bool CellBeingEdited(const css::uno::Reference<css::frame::XModel>& document);

// The refusal of a write into the cell, as Calc refuses the user's typing
// there: while a cell is being edited, in a read-only document, into a locked
// cell of a protected sheet; none when the write may go.
std::optional<Refusal> RefusalOfCellWrite(const css::uno::Reference<css::frame::XModel>& document,
                                          const css::uno::Reference<css::table::XCell>& cell);

// Whether the document was opened read-only (or can only be read).
bool IsReadOnly(const css::uno::Reference<css::frame::XModel>& document);

}  // namespace velmora::libreoffice
