#pragma once

#include "platform/ui/Clipboard.h"

#include <windows.h>

namespace velmora::win32 {

// The clipboard's text as Unicode (CF_UNICODETEXT); Windows offers the ANSI
// and OEM forms of it to other programs by itself.
class Win32Clipboard : public Clipboard {
public:
    // The window that owns what this program puts on the clipboard.
    void SetOwner(HWND owner) { m_owner = owner; }

    // Throws std::runtime_error when the clipboard stays held by another
    // program or the text cannot be stored.
    void SetText(const std::string& text) override;
    // Empty when the clipboard holds no text or stays held by another program.
    std::string Text() override;
    // The system's clipboard sequence number, which every program's put
    // advances.
    uint64_t ChangeCount() override { return GetClipboardSequenceNumber(); }

private:
    HWND m_owner = nullptr;
};

}  // namespace velmora::win32
