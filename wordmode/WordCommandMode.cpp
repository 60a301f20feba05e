#include "WordCommandMode.h"

#include "delivery/office/CloseWordWindow.h"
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
        m_dialogs.ShowMessage(kNoWordDocumentMessage, kErrorCaption, MessageIcon::Error);
        Abort();
    }
    try {
        CutAmountIntoEdit1();
        // A host that reports success without a phrase is taken as a failure too.
        if (!m_host.ClickButton1() || m_state.LastResultText.empty())
            ConversionFailed();
        m_word.TurnOnReplaceSelection();
        m_word.TypeText(m_state.LastResultText);
    } catch (...) {
        // Whatever ended the exchange is not shown; Word is let go below.
    }
    m_word.Disconnect();
    CloseWordWindow(m_windows, m_host.MainWindowId());
    m_host.ExitProcess(0);
    std::abort();  // ExitProcess does not come back
}

void WordCommandMode::CutAmountIntoEdit1()
{
    const std::string before = m_clipboard.Text();
    m_word.CutSelection();
    const std::string cut = m_clipboard.Text();
    if (cut != before)
        m_cutText = cut;
    m_host.SetEdit1Text(RemoveBlanks(cut));
}

void WordCommandMode::ConversionFailed()
{
    TypeBackCutText();
    m_word.Disconnect();
    CloseWordWindow(m_windows, m_host.MainWindowId());
    Abort();
}

void WordCommandMode::TypeBackCutText()
{
    if (!m_cutText || m_cutText->empty() || !m_word.IsConnected())
        return;
    const std::string text = *std::exchange(m_cutText, std::nullopt);
    try {
        m_word.TypeText(text);
    } catch (const std::exception&) {
        // Reported by the checked call already; letting go of Word follows.
    }
}

}  // namespace velmora
