#pragma once

#include "platform/ui/Clipboard.h"

namespace velmora {

// The system clipboard's plain text through Qt.
class QtClipboard : public Clipboard {
public:
    void SetText(const std::string& text) override;
    std::string Text() override;
};

}  // namespace velmora
