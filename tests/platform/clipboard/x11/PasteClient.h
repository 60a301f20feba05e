#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace velmora::testing {

// A program that pastes: asks the clipboard's owner for one target, as an
// editor does on Ctrl+V, and waits for the answer at most timeout.

// The bytes of the answer; nullopt when the owner refused or did not answer.
std::optional<std::string> PasteText(Display* display, const char* target,
                                     std::chrono::milliseconds timeout = std::chrono::seconds(10));

// The names of the targets the owner offers (TARGETS); empty when none.
std::vector<std::string> OfferedTargets(Display* display,
                                        std::chrono::milliseconds timeout = std::chrono::seconds(10));

// Takes the clipboard for a window of its own, as another program does.
Window TakeClipboard(Display* display);

// Takes the clipboard manager's selection, as a clipboard manager does.
Window BecomeClipboardManager(Display* display);

}  // namespace velmora::testing
