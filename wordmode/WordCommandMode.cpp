#include "WordCommandMode.h"

#include "FailedCallReport.h"
#include "conversion/Conversion.h"
#include "delivery/AttachFailureMessage.h"
#include "delivery/CloseWordWindow.h"
#include "texts/ConversionTexts.h"
#include "texts/OfficeTexts.h"
#include "texts/WarningTexts.h"

#include <algorithm>
#include <utility>

namespace velmora {

std::string RemoveBlanks(std::string text)
{
    std::erase(text, ' ');
    return text;
}

WordCommandMode::WordCommandMode(const WordModeParts& parts) : m_parts(parts) {}

WordModeEnd WordCommandMode::Run(float rate)
{
    if (const AttachFailure failure = Attach(); failure != AttachFailure::None) {
        m_parts.dialogs.ShowMessage(NoWordDocumentMessage(failure), kErrorCaption, MessageIcon::Error);
        return WordModeEnd::NotAttached;
    }
    try {
        Exchange(rate);
    } catch (...) {
        // Whatever else ended the exchange is not shown; the word processor
        // is let go below all the same.
    }
    LetGoAndCloseItsWindow();
    return WordModeEnd::Finished;
}

// The cut, the conversion and the typing; after a failed conversion the
// selection given back.
void WordCommandMode::Exchange(float rate)
{
    const std::optional<std::string> amount = CutAmount();
    if (!amount)
        return;
    const ConversionResult result = ConvertAmountText(ConversionMode::AmountInWords, *amount, rate);
    if (result.Succeeded()) {
        TypePhrase(result.phrase);
        return;
    }
    m_parts.dialogs.ShowMessage(ConversionErrorMessage(result.error), kWarningCaption, MessageIcon::Warning);
    GiveCutSelectionBack();
    // The word processor is let go and its window closed here, and once
    // more as the mode ends.
    LetGoAndCloseItsWindow();
}

// Whatever error the attach ends with counts as no word processor.
AttachFailure WordCommandMode::Attach()
{
    try {
        return m_parts.wordProcessor.Attach();
    } catch (...) {
        return AttachFailure::NotRunning;
    }
}

// Whether the cut took anything shows in a change of the clipboard, not in
// its text: the selection may be the very text the clipboard held already.
std::optional<std::string> WordCommandMode::CutAmount()
{
    const uint64_t before = m_parts.clipboard.ChangeCount();
    if (!Check(m_parts.wordProcessor.CutSelection()))
        return std::nullopt;
    const bool changed = m_parts.clipboard.ChangeCount() != before;
    std::string cut = m_parts.clipboard.Text();
    if (changed)
        m_cutText = cut;
    return RemoveBlanks(std::move(cut));
}

void WordCommandMode::TypePhrase(const std::string& phrase)
{
    if (Check(m_parts.wordProcessor.MakeTypingReplaceSelection()))
        Check(m_parts.wordProcessor.TypeText(phrase));
}

// The word processor's undo gives the selection back as it was, paragraph
// breaks and formatting included. Only where it cannot undo is the cut
// text typed back, which keeps at least the text; when that fails too, the
// user is told (the text is still on the clipboard).
void WordCommandMode::GiveCutSelectionBack()
{
    if (!m_cutText || !m_parts.wordProcessor.IsAttached())
        return;
    const std::string text = *std::exchange(m_cutText, std::nullopt);
    if (m_parts.wordProcessor.UndoLastAction() || text.empty())
        return;
    Check(m_parts.wordProcessor.TypeText(text));
}

void WordCommandMode::LetGoAndCloseItsWindow()
{
    m_parts.wordProcessor.AskToQuitAndRelease();
    CloseWordWindow(m_parts.windows, m_parts.walkStart());
}

bool WordCommandMode::Check(const CallOutcome& outcome)
{
    return ReportUnlessDone(outcome, m_parts.dialogs);
}

}  // namespace velmora
