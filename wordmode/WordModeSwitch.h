#pragma once

#include <string>
#include <vector>

namespace velmora {

// Whether the arguments the program was started with (without the program's
// name) ask for the "w" mode: their first character, after the blanks and
// tabs before it, is a lower-case w. "wx" and "word" qualify, "W" does not.
bool IsWordModeCommandLine(const std::vector<std::string>& arguments);
bool IsWordModeCommandLine(int argc, const char* const* argv);

}  // namespace velmora
