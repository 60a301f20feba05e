/*
 * Finds where the program's name ends, quoted or not, drops it together with the blanks and tabs
 * around the rest, and hands that rest to Narrow.
 */
#include "ArgumentText.h"

#include "WideText.h"

namespace velmora::win32 {
namespace {

bool IsBlank(wchar_t c)
{
    return c == L' ' || c == L'\t';
}

}  // namespace

std::string ArgumentsOfCommandLine(std::wstring_view commandLine)
{
    size_t position = 0;
    if (!commandLine.empty() && commandLine.front() == L'"') {
        const size_t closing = commandLine.find(L'"', 1);
        // With no closing quote the whole line counts as the name, and nothing is left for the
        // arguments.
        position = closing == std::wstring_view::npos ? commandLine.size() : closing + 1;
    }
    // A name in quotes may go on without a blank ("C:\a b"\velmora.exe).
    while (position < commandLine.size() && !IsBlank(commandLine[position]))
        ++position;
    std::wstring_view rest = commandLine.substr(position);
    while (!rest.empty() && IsBlank(rest.front()))
        rest.remove_prefix(1);
    while (!rest.empty() && IsBlank(rest.back()))
        rest.remove_suffix(1);
    return Narrow(rest);
}

}  // namespace velmora::win32
