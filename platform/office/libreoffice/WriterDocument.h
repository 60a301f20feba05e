#pragma once

#include "DispatchObject.h"

#include <com/sun/star/frame/XModel.hpp>

namespace velmora::libreoffice {

// A Writer text document in the part of the word processor's document: Undo,
// which takes back the document's last action through its undo manager, as
// the user's Ctrl+Z would, and says whether there was one to take back.
class WriterDocument : public DispatchObject {
public:
    explicit WriterDocument(css::uno::Reference<css::frame::XModel> document);

protected:
    automation::HResult InvokeMember(automation::DispId id, automation::InvokeKind kind,
                                     const std::vector<automation::Variant>& args,
                                     automation::Variant* result) override;

private:
    bool Undo();

    css::uno::Reference<css::frame::XModel> m_document;
};

}  // namespace velmora::libreoffice
