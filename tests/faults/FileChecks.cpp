/*
 * Reads, writes and counts files for the fault tests, independently of the file operations under
 * test.
 */
#include "FileChecks.h"

#include "settings/SettingsFile.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace velmora::testing {

std::string FileContent(const std::filesystem::path& path)
{
    std::error_code error;
    // The error_code form does not throw; a missing file, a directory or an unreadable path all
    // end as "(none)", while an empty file gives "".
    if (!std::filesystem::is_regular_file(path, error))
        return "(none)";
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return "(none)";
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::filesystem::path& path, const std::string& content)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    // Flushing brings a buffered write error to light before the check.
    if (!out.flush())
        throw std::runtime_error("cannot write " + path.string());
}

int CountStrayFiles(const std::filesystem::path& directory)
{
    int stray = 0;
    std::error_code ignored;
    // A directory that cannot be opened counts as 0 stray files.
    for (const auto& entry : std::filesystem::directory_iterator(directory, ignored)) {
        if (entry.path().filename() != kSettingsFileName)
            ++stray;
    }
    return stray;
}

}  // namespace velmora::testing
