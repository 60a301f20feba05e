#pragma once

#include <string>

namespace velmora::win32 {

// A value of the running program's version information, from its Russian
// string table ("ProductName", "ProductVersion", "CompanyName" ...); empty
// when the program file carries none.
std::string ProgramVersionString(const char* key);

}  // namespace velmora::win32
