#include "WordCommandMode.h"

#include "delivery/office/AttachFailureMessage.h"
#include "delivery/office/CloseWordWindow.h"
#include "delivery/office/DeliveryRefusal.h"
#include "delivery/office/OfficeMessages.h"
#include "platform/runtime/Exceptions.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace velmora {

WordCommandMode::WordCommandMode(UMainState& state, WordModeHost& host, UserDialogs& dialogs, Clipboard& clipboard,
                                 TWordApplication& Word1, WindowServices& windows)
    : m_state(state), m_host(host), m_dialogs(dialogs), m_clipboard(clipboard), m_word(Word1), m_windows(windows)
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
    try {
        m_word.Connect();
    } catch (...) {
        m_dialogs.ShowMessage(NoWordDocumentMessage(HandledErrorCode()), kErrorCaption, MessageIcon::Error);
        Abort();
    }
    try {
        CutAmountIntoEdit1();
        // A host that reports success without a phrase is taken as a failure too.
        if (!m_host.ConvertAmountInWords() || m_state.LastResultText.empty())
            ConversionFailed();
        m_word.TurnOnReplaceSelection();
        m_word.TypeText(m_state.LastResultText);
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
    m_word.Disconnect();
    CloseWordWindow(m_windows, m_host.MainWindowId());
    m_host.ExitProcess(0);
    std::abort();  // ExitProcess does not come back
}

// Whether the cut took anything shows in a change of the clipboard, not in
// its text: the selection may be the very text the clipboard held already.
void WordCommandMode::CutAmountIntoEdit1()
{
    const uint64_t before = m_clipboard.ChangeCount();
    m_word.CutSelection();
    const bool changed = m_clipboard.ChangeCount() != before;
    const std::string cut = m_clipboard.Text();
    if (changed)
        m_cutText = cut;
    m_host.SetEdit1Text(RemoveBlanks(cut));
}

void WordCommandMode::ConversionFailed()
{
    RestoreCutSelection();
    m_word.Disconnect();
    CloseWordWindow(m_windows, m_host.MainWindowId());
    Abort();
}

// The word processor's undo gives the selection back as it was, paragraph
// breaks and formatting included. Only where it cannot undo is the cut
// text typed back, which keeps at least the text.
void WordCommandMode::RestoreCutSelection()
{
    if (!m_cutText || !m_word.IsConnected())
        return;
    const std::string text = *std::exchange(m_cutText, std::nullopt);
    try {
        if (m_word.Undo() || text.empty())
            return;
        m_word.TypeText(text);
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
