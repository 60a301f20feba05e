#pragma once

#include <string>

namespace velmora {

// What the command line asks of the window program before any window opens.
enum class CommandLineRequest { Run, Help, Version };

// --help (-h) and --version (-V) alone ask for a text; any other command
// line, unknown options included, starts the program as always (and a first
// character w still selects the word-processor mode).
CommandLineRequest ReadCommandLine(int argc, char** argv);

// The texts printed for --help and --version, each ending in a line break.
std::string HelpText();
std::string VersionText();

}  // namespace velmora
