/*
 * Joins the arguments into one line and judges its start, so empty or blank leading arguments are
 * passed over: "", "w" still qualifies.
 */
#include "WordModeSwitch.h"

namespace velmora {

bool IsWordModeCommandLine(const std::vector<std::string>& arguments)
{
    std::string line;
    for (const std::string& argument : arguments) {
        if (!line.empty())
            line += ' ';
        line += argument;
    }
    const size_t first = line.find_first_not_of(" \t");
    // With no arguments or only blanks, first is npos and must not index line.
    return first != std::string::npos && line[first] == 'w';
}

bool IsWordModeCommandLine(int argc, const char* const* argv)
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    return IsWordModeCommandLine(arguments);
}

}  // namespace velmora
