#include "CalcCell.h"

#include "OfficeRefusals.h"
#include "UnoStrings.h"

#include <com/sun/star/text/XTextRange.hpp>

namespace velmora::libreoffice {

using namespace automation;

namespace {

constexpr DispId kFormulaR1C1 = 264;

HResult RefusalCode(Refusal refusal)
{
    switch (refusal) {
    case Refusal::CellBeingEdited:
        return kCallRejected;
    case Refusal::ProtectedCell:
        return kAccessDenied;
    case Refusal::ReadOnlyDocument:
        break;
    }
    return kReadOnly;
}

}  // namespace

CalcCell::CalcCell(std::shared_ptr<UnoBridge> link, css::uno::Reference<css::frame::XModel> document,
                   css::uno::Reference<css::table::XCell> cell)
    : DispatchObject({{u"FormulaR1C1", kFormulaR1C1, MemberKind::WriteOnlyProperty}}, {}, {}, std::move(link)),
      m_document(std::move(document)),
      m_cell(std::move(cell))
{
}

// The cell's text is set as it is: unlike input typed into the cell, it is
// never read as a number, a date or a formula. Where Calc would refuse the
// user's typing, nothing is written and the refusal is the result.
HResult CalcCell::InvokeMember(DispId id, InvokeKind /*kind*/, const std::vector<Variant>& args, Variant* /*result*/)
{
    if (id != kFormulaR1C1)
        return kMemberNotFound;
    if (args.front().type != Variant::Type::String)
        return kTypeMismatch;
    if (const std::optional<Refusal> refusal = RefusalOfCellWrite(m_document, m_cell))
        return RefusalCode(*refusal);
    css::uno::Reference<css::text::XTextRange> text(m_cell, css::uno::UNO_QUERY_THROW);
    text->setString(ToOUString(args.front().stringValue));
    return kOk;
}

}  // namespace velmora::libreoffice
