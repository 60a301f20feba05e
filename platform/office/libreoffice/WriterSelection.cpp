#include "WriterSelection.h"

#include "OfficeRefusals.h"
#include "UnoStrings.h"

#include <com/sun/star/text/XText.hpp>

namespace velmora::libreoffice {

using namespace automation;

namespace {

enum : DispId { kCut = 1, kTypeText = 2 };

std::vector<DispatchMember> Members()
{
    return {
        {u"Cut", kCut, MemberKind::Method},
        {u"TypeText", kTypeText, MemberKind::Method},
    };
}

}  // namespace

// The view cursor tells where the selection is, but in a table cell it gives
// its text as empty and takes none; a cursor of the document's text over the
// same stretch reads and writes it wherever it stands (running text, a table
// cell, a frame).
css::uno::Reference<css::text::XTextCursor> WriterSelection::SelectedText() const
{
    css::uno::Reference<css::text::XText> text(m_cursor->getText(), css::uno::UNO_SET_THROW);
    return css::uno::Reference<css::text::XTextCursor>(
        text->createTextCursorByRange(
            css::uno::Reference<css::text::XTextRange>(m_cursor, css::uno::UNO_QUERY_THROW)),
        css::uno::UNO_SET_THROW);
}

WriterSelection::WriterSelection(std::shared_ptr<UnoBridge> link, css::uno::Reference<css::frame::XModel> document,
                                 css::uno::Reference<css::text::XTextViewCursor> cursor, Clipboard& clipboard)
    : DispatchObject(Members(), {}, {}, std::move(link)),
      m_document(std::move(document)),
      m_cursor(std::move(cursor)),
      m_clipboard(clipboard)
{
}

HResult WriterSelection::InvokeMember(DispId id, InvokeKind /*kind*/, const std::vector<Variant>& args,
                                      Variant* /*result*/)
{
    if (IsReadOnly(m_document))
        return kReadOnly;
    switch (id) {
    case kCut:
        return args.empty() ? Cut() : kBadParamCount;
    case kTypeText:
        return TypeText(args);
    default:
        return kMemberNotFound;
    }
}

// Writer's own cut would also take a neighbouring blank, and a headless office
// shares no clipboard with us: the text goes onto our clipboard first and only
// then out of the document, so that a failed removal loses nothing. An empty
// selection leaves the clipboard alone, as Word's cut of nothing does.
HResult WriterSelection::Cut()
{
    const css::uno::Reference<css::text::XTextCursor> selected = SelectedText();
    const rtl::OUString text = selected->getString();
    if (text.isEmpty())
        return kOk;
    m_clipboard.SetText(ToUtf8(text));
    selected->setString(rtl::OUString());
    return kOk;
}

// Replaces the selection and leaves the caret after the text, so that a
// second call goes on where the first ended.
HResult WriterSelection::TypeText(const std::vector<Variant>& args)
{
    if (args.size() != 1)
        return kBadParamCount;
    if (args.front().type != Variant::Type::String)
        return kTypeMismatch;
    const css::uno::Reference<css::text::XTextCursor> selected = SelectedText();
    selected->setString(ToOUString(args.front().stringValue));
    m_cursor->gotoRange(selected->getEnd(), false);
    return kOk;
}

}  // namespace velmora::libreoffice
