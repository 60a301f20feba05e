#pragma once

#include "platform/user_io/UserDialogs.h"

#include <cstdio>

namespace velmora {

// The program's dialogs, passed through while the user can answer them.
// While the program ends by a signal or with the desktop session nobody may
// be there to answer, and a message box would keep the end waiting: a
// message goes to standard error instead, and to the system's journal when
// there is one, and is remembered, so that the exit status can say that
// something failed. A prompt gives its default text.
class UnattendedEndDialogs : public UserDialogs {
public:
    explicit UnattendedEndDialogs(UserDialogs& attended, std::FILE* err = stderr, bool toJournal = true);

    // From now on nobody answers; forgets the messages of an earlier spell.
    void BeginUnattended();
    // The user answers again, as after a checkpoint of the session.
    void EndUnattended();
    // A message came while nobody answered.
    bool AnyMessageUnanswered() const { return m_unanswered; }

    void ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon) override;
    std::optional<std::string> InputBox(const std::string& caption, const std::string& prompt,
                                        const std::string& defaultText) override;
    // Picks none while nobody answers.
    std::optional<std::size_t> ChooseDocument(const std::vector<std::string>& titles) override;

private:
    UserDialogs& m_attended;
    std::FILE* m_err;
    bool m_toJournal;
    bool m_unattended = false;
    bool m_unanswered = false;
};

}  // namespace velmora
