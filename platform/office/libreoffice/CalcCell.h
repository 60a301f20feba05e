#pragma once

#include "DispatchObject.h"

#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/table/XCell.hpp>

namespace velmora::libreoffice {

// The active cell in the part of a spreadsheet range: the write of
// FormulaR1C1 (dispatch id 264), refused as Calc refuses typing there.
class CalcCell : public DispatchObject {
public:
    CalcCell(std::shared_ptr<UnoBridge> link, css::uno::Reference<css::frame::XModel> document,
             css::uno::Reference<css::table::XCell> cell);

protected:
    automation::HResult InvokeMember(automation::DispId id, automation::InvokeKind kind,
                                     const std::vector<automation::Variant>& args,
                                     automation::Variant* result) override;

private:
    css::uno::Reference<css::frame::XModel> m_document;
    css::uno::Reference<css::table::XCell> m_cell;
};

}  // namespace velmora::libreoffice
