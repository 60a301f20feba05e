#pragma once

#include <string>
#include <string_view>

namespace velmora::office {

// What the word processor's command does with the selected text (UTF-8), as
// "velmora w" does: every space removed, the rest converted as the
// "Прописью" button would. Either the phrase that replaces the selection, or
// the warning the window shows and the selection left as it is.
struct SelectionOutcome {
    bool converted = false;
    std::string text;  // the phrase, or the warning
};

SelectionOutcome ConvertSelectedAmount(std::string_view selected);

}  // namespace velmora::office
