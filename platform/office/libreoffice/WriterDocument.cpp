/*
 * Answers the automation call Undo on a Writer document by checking the member id and argument
 * count, then taking one step back through the document's undo manager. Having nothing to undo is
 * still a successful call, with false as its result.
 */
#include "WriterDocument.h"

#include <com/sun/star/document/XUndoManager.hpp>
#include <com/sun/star/document/XUndoManagerSupplier.hpp>

namespace velmora::libreoffice {

using namespace automation;

namespace {

enum : DispId { kUndo = 1 };

// Word's Undo takes an optional count of actions; one is all we take back.
constexpr std::size_t kMaxUndoArguments = 1;

}  // namespace

WriterDocument::WriterDocument(css::uno::Reference<css::frame::XModel> document)
    : DispatchObject({{u"Undo", kUndo, MemberKind::Method}}), m_document(std::move(document))
{
}

HResult WriterDocument::InvokeMember(DispId id, InvokeKind /*kind*/, const std::vector<Variant>& args,
                                     Variant* result)
{
    if (id != kUndo)
        return kMemberNotFound;
    // The count's value is not read: Undo(3) passes and takes back one action.
    if (args.size() > kMaxUndoArguments)
        return kBadParamCount;
    const bool undone = Undo();
    if (result != nullptr)
        *result = Variant::FromBool(undone);
    return kOk;
}

bool WriterDocument::Undo()
{
    css::uno::Reference<css::document::XUndoManagerSupplier> supplier(m_document, css::uno::UNO_QUERY);
    if (!supplier.is())
        return false;
    css::uno::Reference<css::document::XUndoManager> undo = supplier->getUndoManager();
    // Asked first because undo() throws on an empty undo stack.
    if (!undo.is() || !undo->isUndoPossible())
        return false;
    undo->undo();
    return true;
}

}  // namespace velmora::libreoffice
