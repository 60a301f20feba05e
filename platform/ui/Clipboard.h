#pragma once

#include <string>

namespace velmora {

// The system clipboard's plain text (UTF-8 on our side).
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void SetText(const std::string& text) = 0;
    // Empty when the clipboard holds no text.
    virtual std::string Text() = 0;
};

}  // namespace velmora
