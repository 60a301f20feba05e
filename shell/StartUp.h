#pragma once

#include "wordmode/WordModeHost.h"

#include <functional>
#include <string>
#include <string_view>

namespace velmora {

// Runs the word-processor mode on the main window. It ends the process
// itself, or throws EAbort when no word processor could be attached.
using WordModeRunner = std::function<void(WordModeHost&)>;

// The arguments the program was started with as one text: everything after
// the program's name, without the blanks and tabs around it.
std::string ArgumentText(int argc, char** argv);

// Only the first character counts, and only a lower-case w.
bool AsksForWordMode(std::string_view arguments);

void RunWordModeIfAsked(std::string_view arguments, WordModeHost& host, const WordModeRunner& runWordMode);

}  // namespace velmora
