#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// The system clipboard's plain text (UTF-8 on our side).
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void SetText(const std::string& text) = 0;
    // Empty when the clipboard holds no text.
    virtual std::string Text() = 0;
    // A number that changes whenever anyone puts something on the
    // clipboard, also when it is the text that was there before. Only
    // compared, never read for its value.
    virtual uint64_t ChangeCount() = 0;
};

}  // namespace velmora
