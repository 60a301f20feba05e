#pragma once

#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/table/XCell.hpp>

namespace velmora::libreoffice {

// The cell under the cell cursor of a spreadsheet view, read from the view
// settings the view writes into a document (the active sheet's cursor
// position). Null when the view does not give them.
css::uno::Reference<css::table::XCell> CursorCell(const css::uno::Reference<css::frame::XController>& controller);

}  // namespace velmora::libreoffice
