#pragma once

#include <string>

namespace velmora {

// Starts the clipboard keeper (ClipboardKeeper.h) with the phrase and waits
// until it has taken the clipboard or said that a clipboard manager will,
// for at most timeoutMs. Returns the keeper's answer: 'k', 'm', or 0 when it
// could not be started or did not answer in time.
char HandClipboardToKeeper(const std::string& text, int timeoutMs = 5000);

}  // namespace velmora
