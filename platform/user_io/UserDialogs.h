#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// The icon of a message box; each front-end shows its own.
enum class MessageIcon {
    Error,
    Warning,
    Information,
};

// What the program asks of the user. The window program shows real dialogs;
// tests script the answers and record what was shown.
class UserDialogs {
public:
    virtual ~UserDialogs() = default;

    // A modal message box with an OK button only.
    virtual void ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon) = 0;

    // A modal one-line text prompt pre-filled with the default text: the
    // edited text after OK, nothing after Cancel, Esc or the close box.
    virtual std::optional<std::string> InputBox(const std::string& caption, const std::string& prompt,
                                                const std::string& defaultText) = 0;

    // A modal list of the documents, by title, that the phrase could go
    // into, the first one selected: the index of the one picked, nullopt when
    // the user picks none (Esc, the close box). Where the program never has
    // to ask, nothing is picked.
    virtual std::optional<std::size_t> ChooseDocument(const std::vector<std::string>& /*titles*/)
    {
        return std::nullopt;
    }
};

}  // namespace velmora
