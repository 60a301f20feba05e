#pragma once

#include "DocumentSearch.h"
#include "delivery/WordProcessor.h"
#include "platform/clipboard/Clipboard.h"

#include <com/sun/star/text/XTextViewCursor.hpp>

#include <optional>

namespace velmora::libreoffice {

// Writer as the word processor: the current text document of the office the
// user works in, its selection held by the view cursor. Cut puts the cut
// text on the clipboard, which must outlive the link.
class WriterLink : public WordProcessor {
public:
    WriterLink(Clipboard& clipboard, DocumentSearch search);

    velmora::AttachFailure Attach() override;
    bool IsAttached() const override;
    CallOutcome CutSelection() override;
    CallOutcome MakeTypingReplaceSelection() override;
    CallOutcome TypeText(const std::string& text) override;
    bool UndoLastAction() override;
    void AskToQuitAndRelease() override;

private:
    CallOutcome ReadSelection(css::uno::Reference<css::text::XTextViewCursor>& cursor);
    // Runs the write under the call limit, refused in a read-only document.
    CallOutcome WriteSelection(const char* member, const std::function<void()>& write);

    Clipboard& m_clipboard;
    DocumentSearch m_search;
    std::optional<AttachedDocument> m_attached;
};

}  // namespace velmora::libreoffice
