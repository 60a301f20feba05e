#pragma once

#include "platform/ui/Clipboard.h"

namespace velmora {

// The Windows clipboard's text as CF_UNICODETEXT (UTF-8 on our side). Its
// changes are the system's clipboard sequence number, which every program's
// put advances.
class Win32Clipboard : public Clipboard {
public:
    // Raises Exception when the clipboard stays held by another program.
    void SetText(const std::string& text) override;
    // Empty when the clipboard holds no text or cannot be opened.
    std::string Text() override;
    // GetClipboardSequenceNumber.
    uint64_t ChangeCount() override;
};

}  // namespace velmora
