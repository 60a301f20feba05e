#pragma once

#include <string>
#include <string_view>

namespace velmora::win32 {

// The arguments of velmora.exe as the one text its start-up reads (the "w"
// mode is asked for by its first character): the Windows command line less
// the program's name (in quotes or not) and the blanks and tabs around the
// rest, as UTF-8. Windows hands a program its command line whole; nothing
// here splits it into arguments.
std::string ArgumentsOfCommandLine(std::wstring_view commandLine);

}  // namespace velmora::win32
