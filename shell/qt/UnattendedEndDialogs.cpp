/*
 * Passes dialogs on to the attended implementation until BeginUnattended; from then to
 * EndUnattended none opens, so nothing waits for a user. Messages become lines on the error
 * stream, and questions go unanswered.
 */
#include "UnattendedEndDialogs.h"

#include "platform/posix/SystemJournal.h"

namespace velmora {

UnattendedEndDialogs::UnattendedEndDialogs(UserDialogs& attended, std::FILE* err, bool toJournal)
    : m_attended(attended), m_err(err), m_toJournal(toJournal)
{
}

void UnattendedEndDialogs::BeginUnattended()
{
    m_unattended = true;
    m_unanswered = false;
}

void UnattendedEndDialogs::EndUnattended()
{
    // m_unanswered keeps its value here and is cleared only by the next BeginUnattended.
    m_unattended = false;
}

void UnattendedEndDialogs::ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon)
{
    if (!m_unattended) {
        m_attended.ShowMessage(text, caption, icon);
        return;
    }
    m_unanswered = true;
    // The icon is not written, so an error and a warning with equal texts give the same line.
    std::fprintf(m_err, "velmora: %s %s\n", caption.c_str(), text.c_str());
    std::fflush(m_err);
    if (m_toJournal)
        LogWarningToSystemJournal(caption + " " + text);
}

std::optional<std::string> UnattendedEndDialogs::InputBox(const std::string& caption, const std::string& prompt,
                                                          const std::string& defaultText)
{
    // The same answer as a cancelled prompt in QtUserDialogs; defaultText is not taken as the
    // reply.
    if (m_unattended)
        return std::nullopt;
    return m_attended.InputBox(caption, prompt, defaultText);
}

std::optional<std::size_t> UnattendedEndDialogs::ChooseDocument(const std::vector<std::string>& titles)
{
    if (m_unattended)
        return std::nullopt;
    return m_attended.ChooseDocument(titles);
}

}  // namespace velmora
