#include "WordCommandMode.h"

#include "delivery/AttachFailureMessage.h"
#include "delivery/CallReports.h"
#include "delivery/CloseWordWindow.h"
#include "delivery/DeliveryRefusal.h"
#include "platform/runtime/Exceptions.h"
#include "texts/OfficeTexts.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace velmora {

WordCommandMode::WordCommandMode(UMainState& state, WordModeHost& host, UserDialogs& dialogs, Clipboard& clipboard,
                                 WordProcessor& wordProcessor, WindowServices& windows)
    : m_state(state),
      m_host(host),
      m_dialogs(dialogs),
      m_clipboard(clipboard),
      m_word(wordProcessor),
      m_windows(windows)
{
}

std::string RemoveBlanks(std::string text)
{
    std::erase(text, ' ');
    return text;
}

void WordCommandMode::RunWordMode()
{
    if (m_host.IsMainWindowVisible())
        m_host.HideMainWindow();
    m_state.WordMode = true;
    AttachFailure failure = AttachFailure::NotRunning;
    try {
        failure = m_word.Attach();
    } catch (...) {
        // Whatever error the attach ends with counts as no word processor.
    }
    if (failure != AttachFailure::None) {
        m_dialogs.ShowMessage(NoWordDocumentMessage(failure), kErrorCaption, MessageIcon::Error);
        Abort();
    }
    try {
        CutAmountIntoEdit1();
        // A host that reports success without a phrase is taken as a failure too.
        if (!m_host.ClickButton1() || m_state.LastResultText.empty())
            ConversionFailed();
        RaiseUnlessDone(m_dialogs, m_word.MakeTypingReplaceSelection());
        RaiseUnlessDone(m_dialogs, m_word.TypeText(m_state.LastResultText));
    } catch (const EDeliveryRefused& refusal) {
        // The word processor would not take the change (a read-only
        // document): nothing was cut or typed, and the user is told why.
        m_dialogs.ShowMessage(refusal.what(), kErrorCaption, MessageIcon::Error);
    } catch (const EDeliveryFailed& failure) {
        // The cut or the typing failed: the user is told which and why.
        m_dialogs.ShowMessage(failure.what(), kErrorCaption, MessageIcon::Error);
    } catch (...) {
        // Whatever else ended the exchange is not shown; Word is let go below.
    }
    m_word.AskToQuitAndRelease();
    CloseWordWindow(m_windows, m_host.MainWindowId());
    m_host.ExitProcess(0);
    std::abort();  // ExitProcess does not come back
}

// Whether the cut took anything shows in a change of the clipboard, not in
// its text: the selection may be the very text the clipboard held already.
void WordCommandMode::CutAmountIntoEdit1()
{
    const uint64_t before = m_clipboard.ChangeCount();
    RaiseUnlessDone(m_dialogs, m_word.CutSelection());
    const bool changed = m_clipboard.ChangeCount() != before;
    const std::string cut = m_clipboard.Text();
    if (changed)
        m_cutText = cut;
    m_host.SetEdit1Text(RemoveBlanks(cut));
}

void WordCommandMode::ConversionFailed()
{
    RestoreCutSelection();
    m_word.AskToQuitAndRelease();
    CloseWordWindow(m_windows, m_host.MainWindowId());
    Abort();
}

// The word processor's undo gives the selection back as it was, paragraph
// breaks and formatting included. Only where it cannot undo is the cut
// text typed back, which keeps at least the text.
void WordCommandMode::RestoreCutSelection()
{
    if (!m_cutText || !m_word.IsAttached())
        return;
    const std::string text = *std::exchange(m_cutText, std::nullopt);
    try {
        if (m_word.UndoLastAction() || text.empty())
            return;
        RaiseUnlessDone(m_dialogs, m_word.TypeText(text));
    } catch (const EDeliveryRefused& refusal) {
        m_dialogs.ShowMessage(refusal.what(), kErrorCaption, MessageIcon::Error);
    } catch (const EDeliveryFailed& failure) {
        // The amount did not go back: the user is told, it is still on the clipboard.
        m_dialogs.ShowMessage(failure.what(), kErrorCaption, MessageIcon::Error);
    } catch (const std::exception&) {
        // Reported by the checked call already; letting go of Word follows.
    }
}

}  // namespace velmora
