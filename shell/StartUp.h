#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The arguments the program was started with as one text: everything after
// the program's name, without the blanks and tabs around it.
std::string ArgumentText(int argc, char** argv);

// Only the first character counts, and only a lower-case w.
bool AsksForWordMode(std::string_view arguments);

}  // namespace velmora
