#pragma once

#include "platform/user_io/UserDialogs.h"

namespace velmora {

// Message boxes and the text prompt as real modal Qt dialogs, owned by the
// window in front (DialogOwner).
class QtUserDialogs : public UserDialogs {
public:
    static constexpr int kPromptMaxLength = 255;
    // Wide enough that window managers show the whole caption.
    static constexpr int kPromptMinimumWidth = 320;

    void ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon) override;

    // The prompt's buttons read "OK" and "Cancel" in any language.
    std::optional<std::string> InputBox(const std::string& caption, const std::string& prompt,
                                        const std::string& defaultText) override;

    // The document chooser (DocumentChooser).
    std::optional<std::size_t> ChooseDocument(const std::vector<std::string>& titles) override;
};

}  // namespace velmora
