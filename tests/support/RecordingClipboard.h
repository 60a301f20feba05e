#pragma once

#include "platform/clipboard/Clipboard.h"

#include <string>
#include <vector>

namespace velmora::testing {

// A clipboard in memory that remembers every text put on it.
class RecordingClipboard : public Clipboard {
public:
    void SetText(const std::string& text) override
    {
        content = text;
        if (keepHistory)
            history.push_back(text);
        ++changes;
    }
    std::string Text() override { return content; }
    uint64_t ChangeCount() override { return changes; }

    // Something without text (a picture, say) put on the clipboard.
    void SetPicture()
    {
        content.clear();
        ++changes;
    }

    std::string content;
    std::vector<std::string> history;
    // Off for long runs that must not grow.
    bool keepHistory = true;
    uint64_t changes = 0;
};

}  // namespace velmora::testing
