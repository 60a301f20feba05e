#include "CloseWordWindow.h"

#include <string_view>
#include <unordered_set>

namespace velmora {

namespace {

// The caption looked for, and how much of a caption is read.
constexpr std::string_view kWordWindowCaption = "Microsoft Word";
constexpr size_t kCaptionBufferChars = 127;

char FoldAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsWordWindowCaption(std::string_view caption)
{
    const std::string_view wanted = kWordWindowCaption;
    if (caption.size() != wanted.size())
        return false;
    for (size_t i = 0; i < wanted.size(); ++i) {
        if (FoldAsciiLetter(caption[i]) != FoldAsciiLetter(wanted[i]))
            return false;
    }
    return true;
}

}  // namespace

void CloseWordWindow(WindowServices& windows, WindowId mainWindow)
{
    // The stacking may change while we walk; stop rather than go round.
    std::unordered_set<WindowId> seen{mainWindow};
    for (WindowId window = windows.NextWindowBelow(mainWindow); window != 0 && seen.insert(window).second;
         window = windows.NextWindowBelow(window)) {
        if (IsWordWindowCaption(windows.Caption(window, kCaptionBufferChars))) {
            windows.CloseAndWait(window);
            return;
        }
    }
}

}  // namespace velmora
