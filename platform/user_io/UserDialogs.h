#pragma once

#include <optional>
#include <string>

namespace velmora {

enum class MessageIcon {
    Error = 0x10,    // MB_ICONERROR
    Warning = 0x30,  // MB_ICONWARNING
    Information = 0x40,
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
};

}  // namespace velmora
