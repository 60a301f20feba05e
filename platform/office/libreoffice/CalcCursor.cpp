/*
 * Finds the cell under the cell cursor from the controller's view data: the settings name the
 * active sheet, that sheet's own entry holds the cursor's column and row, and the view's active
 * sheet supplies the cell. A setting that is absent or of an unexpected type ends the walk with a
 * null reference, which callers have to test for.
 */
#include "CalcCursor.h"

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/uno/Sequence.hxx>

#include <optional>

namespace velmora::libreoffice {

using css::beans::PropertyValue;
using css::uno::Any;
using css::uno::Reference;
using css::uno::Sequence;
using css::uno::UNO_QUERY;

namespace {

std::optional<Any> Setting(const Sequence<PropertyValue>& settings, const rtl::OUString& name)
{
    for (const PropertyValue& setting : settings) {
        if (setting.Name == name)
            return setting.Value;
    }
    return std::nullopt;
}

// A missing setting and one that cannot be read as a sal_Int32 both give nullopt, which keeps them
// apart from a real 0, the first column or row.
std::optional<sal_Int32> IntSetting(const Sequence<PropertyValue>& settings, const rtl::OUString& name)
{
    sal_Int32 value = 0;
    if (std::optional<Any> any = Setting(settings, name); any && (*any >>= value))
        return value;
    return std::nullopt;
}

}  // namespace

Reference<css::table::XCell> CursorCell(const Reference<css::frame::XController>& controller)
{
    Reference<css::sheet::XSpreadsheetView> view(controller, UNO_QUERY);
    Sequence<PropertyValue> settings;
    if (!view.is() || !(controller->getViewData() >>= settings))
        return {};

    rtl::OUString activeSheet;
    Reference<css::container::XNameAccess> sheets;
    std::optional<Any> active = Setting(settings, "ActiveTable");
    std::optional<Any> tables = Setting(settings, "Tables");
    // The order of the tests matters: each optional is checked before it is dereferenced, and
    // hasByName runs before getByName, which throws for an unknown name.
    if (!active || !(*active >>= activeSheet) || !tables || !(*tables >>= sheets) || !sheets.is() ||
        !sheets->hasByName(activeSheet))
        return {};

    Sequence<PropertyValue> sheetSettings;
    if (!(sheets->getByName(activeSheet) >>= sheetSettings))
        return {};
    std::optional<sal_Int32> column = IntSetting(sheetSettings, "CursorPositionX");
    std::optional<sal_Int32> row = IntSetting(sheetSettings, "CursorPositionY");
    Reference<css::sheet::XSpreadsheet> sheet = view->getActiveSheet();
    if (!column || !row || !sheet.is())
        return {};
    // Column first, then row, both counted from zero: CursorPositionX 2 and CursorPositionY 4 give
    // cell C5.
    return sheet->getCellByPosition(*column, *row);
}

}  // namespace velmora::libreoffice
