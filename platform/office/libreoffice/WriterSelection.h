#pragma once

#include "DispatchObject.h"
#include "platform/clipboard/Clipboard.h"

#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/text/XTextCursor.hpp>
#include <com/sun/star/text/XTextViewCursor.hpp>

namespace velmora::libreoffice {

// The selection of a Writer document, held by its view cursor: Cut and
// TypeText, both refused (kReadOnly, nothing changed) in a read-only document.
class WriterSelection : public DispatchObject {
public:
    WriterSelection(std::shared_ptr<UnoBridge> link, css::uno::Reference<css::frame::XModel> document,
                    css::uno::Reference<css::text::XTextViewCursor> cursor, Clipboard& clipboard);

protected:
    automation::HResult InvokeMember(automation::DispId id, automation::InvokeKind kind,
                                     const std::vector<automation::Variant>& args,
                                     automation::Variant* result) override;

private:
    css::uno::Reference<css::text::XTextCursor> SelectedText() const;
    automation::HResult Cut();
    automation::HResult TypeText(const std::vector<automation::Variant>& args);

    css::uno::Reference<css::frame::XModel> m_document;
    css::uno::Reference<css::text::XTextViewCursor> m_cursor;
    Clipboard& m_clipboard;
};

}  // namespace velmora::libreoffice
