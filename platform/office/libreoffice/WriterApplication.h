#pragma once

#include "LibreOfficeApplication.h"
#include "platform/clipboard/Clipboard.h"

#include <com/sun/star/frame/XModel.hpp>

namespace velmora::libreoffice {

// A Writer text document in the part of the word processor's application:
// Selection (the view cursor), Options, ActiveDocument and Quit.
class WriterApplication : public LibreOfficeApplication {
public:
    WriterApplication(std::shared_ptr<UnoBridge> link, css::uno::Reference<css::frame::XModel> document,
                      Clipboard& clipboard);

protected:
    bool WaitsOnUser(automation::DispId id) const override;
    automation::HResult InvokeMember(automation::DispId id, automation::InvokeKind kind,
                                     const std::vector<automation::Variant>& args,
                                     automation::Variant* result) override;

private:
    std::shared_ptr<automation::AutomationObject> Selection() const;

    css::uno::Reference<css::frame::XModel> m_document;
    Clipboard& m_clipboard;
};

}  // namespace velmora::libreoffice
