#pragma once

#include <string>
#include <string_view>

namespace velmora::win32 {

// The arguments of a Windows command line as one text: the command line less
// the program's name (in quotes or not) and the blanks and tabs around the
// rest, as UTF-8.
std::string ArgumentsOfCommandLine(std::wstring_view commandLine);

}  // namespace velmora::win32
