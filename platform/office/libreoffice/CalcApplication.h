#pragma once

#include "LibreOfficeApplication.h"

#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/table/XCell.hpp>

namespace velmora::libreoffice {

// A Calc spreadsheet document in the part of the spreadsheet's application:
// ActiveCell, Quit, and Hwnd (the X window the document is shown in).
class CalcApplication : public LibreOfficeApplication {
public:
    // xWindows: the office shows its windows on our X server; anywhere else
    // (natively on Wayland, headless) Hwnd is 0, no window to close.
    CalcApplication(std::shared_ptr<UnoBridge> link, css::uno::Reference<css::frame::XModel> document, bool xWindows);

protected:
    bool WaitsOnUser(automation::DispId id) const override;
    automation::HResult InvokeMember(automation::DispId id, automation::InvokeKind kind,
                                     const std::vector<automation::Variant>& args,
                                     automation::Variant* result) override;

private:
    css::uno::Reference<css::table::XCell> ActiveCell() const;

    css::uno::Reference<css::frame::XModel> m_document;
    bool m_xWindows;
};

}  // namespace velmora::libreoffice
