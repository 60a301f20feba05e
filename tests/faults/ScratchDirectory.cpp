/*
 * Gives a test a new temporary directory as its working directory, then returns to the old one and
 * removes everything. The working directory belongs to the whole process, so two of these must be
 * nested, not used side by side. The helpers below read, write and count files in such a
 * directory.
 */
#include "ScratchDirectory.h"

#include "settings/SettingsFile.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <stdlib.h>

namespace velmora::testing {

ScratchDirectory::ScratchDirectory() : m_previous(std::filesystem::current_path())
{
    // mkdtemp replaces the X's in place, so the pattern must be a writable string; afterwards it
    // holds the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-faults-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
    std::filesystem::current_path(m_path);
}

ScratchDirectory::~ScratchDirectory()
{
    std::error_code ignored;
    // Leaves the directory before deleting it. The error_code forms keep the destructor from
    // throwing.
    std::filesystem::current_path(m_previous, ignored);
    // A test may have taken permissions away; the owner's are added back so that remove_all can
    // list and delete.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_path, ignored))
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(m_path, ignored);
}

std::string FileContent(const std::filesystem::path& path)
{
    std::error_code error;
    // A missing file gives "(none)" but an empty one "", so a test can tell them apart.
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
    if (!out.flush())
        throw std::runtime_error("cannot write " + path.string());
}

int CountStrayFiles(const std::filesystem::path& directory)
{
    int stray = 0;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(directory, ignored)) {
        // Subdirectories count as well, but their contents do not.
        if (entry.path().filename() != kSettingsFileName)
            ++stray;
    }
    return stray;
}

}  // namespace velmora::testing
