/*
 * Answers automation calls on one Writer document. Members() gives the base class the names with
 * their ids, and InvokeMember switches on those ids. The object properties are built anew for each
 * call that wants a result, so nothing is cached between calls, and Quit is passed on to the
 * inherited implementation.
 */
#include "WriterApplication.h"

#include "WriterDocument.h"
#include "WriterOptions.h"
#include "WriterSelection.h"
#include "platform/automation/RunningObjectTable.h"

#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/text/XTextViewCursorSupplier.hpp>

namespace velmora::libreoffice {

using namespace automation;

namespace {

// These ids tie the table in Members() to the switch in InvokeMember; a new member needs an entry
// in both, or calls to it end in kMemberNotFound.
enum : DispId { kSelection = 1, kOptions = 2, kQuit = 3, kActiveDocument = 4 };

std::vector<DispatchMember> Members()
{
    return {
        {u"Selection", kSelection, MemberKind::ReadOnlyProperty},
        {u"Options", kOptions, MemberKind::ReadOnlyProperty},
        {u"Quit", kQuit, MemberKind::Method},
        {u"ActiveDocument", kActiveDocument, MemberKind::ReadOnlyProperty},
    };
}

// Word's Quit takes SaveChanges, OriginalFormat and RouteDocument.
constexpr std::size_t kQuitArguments = 3;

// UNO_QUERY leaves the reference empty instead of throwing when the document lacks the interface,
// so other kinds of document, and a null one, simply give false.
bool IsTextDocument(const css::uno::Reference<css::frame::XModel>& document)
{
    return css::uno::Reference<css::text::XTextDocument>(document, css::uno::UNO_QUERY).is();
}

}  // namespace

// The clipboard is kept as a reference and handed on to each selection, so it must outlive this
// object.
WriterApplication::WriterApplication(std::shared_ptr<UnoBridge> link,
                                     css::uno::Reference<css::frame::XModel> document, Clipboard& clipboard)
    : LibreOfficeApplication(Members(), kWordApplicationIid, kWordEventsIid, std::move(link), kQuitArguments,
                             IsTextDocument),
      m_document(std::move(document)),
      m_clipboard(clipboard)
{
}

bool WriterApplication::WaitsOnUser(DispId id) const
{
    return id == kQuit;
}

HResult WriterApplication::InvokeMember(DispId id, InvokeKind /*kind*/, const std::vector<Variant>& args,
                                        Variant* result)
{
    switch (id) {
    case kSelection:
        // Without a result to fill, the selection is not even built, so the office is not asked
        // for its cursor.
        if (result != nullptr)
            *result = Variant::FromObject(Selection());
        return kOk;
    case kOptions:
        if (result != nullptr)
            *result = Variant::FromObject(std::make_shared<WriterOptions>());
        return kOk;
    case kQuit:
        return Quit(args);
    case kActiveDocument:
        if (result != nullptr)
            *result = Variant::FromObject(std::make_shared<WriterDocument>(m_document));
        return kOk;
    default:
        return kMemberNotFound;
    }
}

// Asks the document's current controller each time, so the selection belongs to the view that is
// current at the call. A missing controller, one that supplies no view cursor, or an empty cursor
// throws here instead of giving a selection that fails later.
std::shared_ptr<AutomationObject> WriterApplication::Selection() const
{
    css::uno::Reference<css::text::XTextViewCursorSupplier> view(m_document->getCurrentController(),
                                                                 css::uno::UNO_QUERY_THROW);
    css::uno::Reference<css::text::XTextViewCursor> cursor(view->getViewCursor(), css::uno::UNO_SET_THROW);
    return std::make_shared<WriterSelection>(Link(), m_document, cursor, m_clipboard);
}

}  // namespace velmora::libreoffice
