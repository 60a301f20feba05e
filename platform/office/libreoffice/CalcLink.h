#pragma once

#include "DocumentSearch.h"
#include "delivery/Spreadsheet.h"

#include <com/sun/star/table/XCell.hpp>

#include <optional>

namespace velmora::libreoffice {

// Calc as the spreadsheet: the current spreadsheet of the office the user
// works in, its active cell the one under the cell cursor.
class CalcLink : public Spreadsheet {
public:
    explicit CalcLink(DocumentSearch search);

    velmora::AttachFailure Attach() override;
    bool IsAttached() const override;
    CallOutcome WriteActiveCell(const std::string& text) override;
    WindowId DocumentWindow() override;
    void AskToQuitAndRelease() override;

private:
    CallOutcome ReadActiveCell(css::uno::Reference<css::table::XCell>& cell);

    DocumentSearch m_search;
    std::optional<AttachedDocument> m_attached;
};

}  // namespace velmora::libreoffice
