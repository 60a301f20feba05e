/*
 * Joins the arguments with single blanks, trims the ends and tests the first character.
 */
#include "StartUp.h"

namespace velmora {

std::string ArgumentText(int argc, char** argv)
{
    std::string text;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            text += ' ';
        text += argv[i];
    }
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool AsksForWordMode(std::string_view arguments)
{
    // "w" and "word" both ask for the mode, "W" and "-w" do not.
    return !arguments.empty() && arguments.front() == 'w';
}

}  // namespace velmora
