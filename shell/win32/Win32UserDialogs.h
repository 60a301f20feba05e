#pragma once

#include "platform/user_io/UserDialogs.h"

#include <windows.h>

namespace velmora::win32 {

// Message boxes (MessageBoxW with the caption, the icon and OK) and the text
// prompt of the dialog resource IDD_INPUTBOX, modal to the owner window.
class Win32UserDialogs : public UserDialogs {
public:
    static constexpr int kPromptMaxLength = 255;

    // The window the dialogs block while open; none before the main window exists.
    void SetOwner(HWND owner) { m_owner = owner; }

    void ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon) override;
    std::optional<std::string> InputBox(const std::string& caption, const std::string& prompt,
                                        const std::string& defaultText) override;

private:
    HWND Owner() const;

    HWND m_owner = nullptr;
};

// The MessageBoxW flags of a message box with an OK button and the icon.
UINT MessageBoxFlags(MessageIcon icon);

}  // namespace velmora::win32
