// How text reaches Writer: the selection is read through the document's view
// cursor, cut onto our clipboard and replaced by the typed text through a
// cursor of the text it lies in; every call runs under the link's call limit
// but the quit, which may bring the office's save question.
#include "WriterLink.h"

#include "OfficeCall.h"
#include "OfficeQuit.h"
#include "OfficeRefusals.h"
#include "UnoStrings.h"

#include <com/sun/star/document/XUndoManager.hpp>
#include <com/sun/star/document/XUndoManagerSupplier.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextCursor.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/text/XTextViewCursorSupplier.hpp>

namespace velmora::libreoffice {

using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;
using css::uno::UNO_SET_THROW;

namespace {

bool IsTextDocument(const Reference<css::frame::XModel>& document)
{
    return Reference<css::text::XTextDocument>(document, UNO_QUERY).is();
}

// The view cursor tells where the selection is, but in a table cell it gives
// its text as empty and takes none; a cursor of the document's text over the
// same stretch reads and writes it wherever it stands (running text, a table
// cell, a frame).
Reference<css::text::XTextCursor> SelectedText(const Reference<css::text::XTextViewCursor>& cursor)
{
    Reference<css::text::XText> text(cursor->getText(), UNO_SET_THROW);
    return Reference<css::text::XTextCursor>(
        text->createTextCursorByRange(Reference<css::text::XTextRange>(cursor, UNO_QUERY_THROW)), UNO_SET_THROW);
}

bool Undo(const Reference<css::frame::XModel>& document)
{
    Reference<css::document::XUndoManagerSupplier> supplier(document, UNO_QUERY);
    if (!supplier.is())
        return false;
    Reference<css::document::XUndoManager> undo = supplier->getUndoManager();
    if (!undo.is() || !undo->isUndoPossible())
        return false;
    undo->undo();
    return true;
}

}  // namespace

WriterLink::WriterLink(Clipboard& clipboard, DocumentSearch search)
    : m_clipboard(clipboard), m_search(std::move(search))
{
}

velmora::AttachFailure WriterLink::Attach()
{
    return AttachUnlessAttached(m_search, IsTextDocument, m_attached);
}

bool WriterLink::IsAttached() const
{
    return m_attached.has_value();
}

CallOutcome WriterLink::ReadSelection(Reference<css::text::XTextViewCursor>& cursor)
{
    if (Attach() != velmora::AttachFailure::None)
        return NoObjectOutcome("Application.Selection");
    const Reference<css::frame::XModel> document = m_attached->document;
    return OutcomeOf(RunOfficeCall(*m_attached->link,
                                   [&] {
                                       Reference<css::text::XTextViewCursorSupplier> view(
                                           document->getCurrentController(), UNO_QUERY_THROW);
                                       cursor.set(view->getViewCursor(), UNO_SET_THROW);
                                   }),
                     CallOutcome::Kind::ReadFailed, "Application.Selection");
}

CallOutcome WriterLink::WriteSelection(const char* member, const std::function<void()>& write)
{
    const Reference<css::frame::XModel> document = m_attached->document;
    bool readOnly = false;
    const CallOutcome outcome = OutcomeOf(RunOfficeCall(*m_attached->link,
                                                        [&] {
                                                            readOnly = IsReadOnly(document);
                                                            if (!readOnly)
                                                                write();
                                                        }),
                                          CallOutcome::Kind::WriteFailed, member);
    if (outcome.Succeeded() && readOnly)
        return RefusedOutcome(Refusal::ReadOnlyDocument);
    return outcome;
}

// Writer's own cut would also take a neighbouring blank, and a headless office
// shares no clipboard with us: the text goes onto our clipboard first and only
// then out of the document, so that a failed removal loses nothing. An empty
// selection leaves the clipboard alone, as Word's cut of nothing does.
CallOutcome WriterLink::CutSelection()
{
    Reference<css::text::XTextViewCursor> cursor;
    if (CallOutcome read = ReadSelection(cursor); !read.Succeeded())
        return read;
    return WriteSelection("Selection.Cut", [&] {
        const Reference<css::text::XTextCursor> selected = SelectedText(cursor);
        const rtl::OUString text = selected->getString();
        if (text.isEmpty())
            return;
        m_clipboard.SetText(ToUtf8(text));
        selected->setString(rtl::OUString());
    });
}

// Writer has no option to turn typing over a selection into an insertion: it
// always replaces.
CallOutcome WriterLink::MakeTypingReplaceSelection()
{
    return {};
}

// Replaces the selection and leaves the caret after the text, so that a
// second call goes on where the first ended.
CallOutcome WriterLink::TypeText(const std::string& text)
{
    Reference<css::text::XTextViewCursor> cursor;
    if (CallOutcome read = ReadSelection(cursor); !read.Succeeded())
        return read;
    return WriteSelection("Selection.TypeText", [&] {
        const Reference<css::text::XTextCursor> selected = SelectedText(cursor);
        selected->setString(ToOUString(std::string_view(text)));
        cursor->gotoRange(selected->getEnd(), false);
    });
}

bool WriterLink::UndoLastAction()
{
    if (!m_attached)
        return false;
    const Reference<css::frame::XModel> document = m_attached->document;
    bool undone = false;
    return !RunOfficeCall(*m_attached->link, [&] { undone = Undo(document); }) && undone;
}

// "Quit" of the word processor closes the office's text documents, never its
// spreadsheets; the office itself ends once no document is left.
void WriterLink::AskToQuitAndRelease()
{
    if (!m_attached)
        return;
    const std::shared_ptr<UnoBridge> link = m_attached->link;
    m_attached.reset();
    RunOfficeCall(
        *link, [&] { QuitDocumentsOfKind(*link, IsTextDocument); }, CallWait::OnTheUser);
}

}  // namespace velmora::libreoffice
