#pragma once

#include <filesystem>
#include <string>

namespace velmora::testing {

// A fresh directory that is the current one while the object lives; then the
// previous one is current again and the directory is removed, whatever
// permissions a test left on it.
class ScratchDirectory {
public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_previous;
    std::filesystem::path m_path;
};

// The whole content of a file, or "(none)" when it cannot be read as one.
std::string FileContent(const std::filesystem::path& path);

// Writes a file with exactly this content (no line end added).
void WriteFile(const std::filesystem::path& path, const std::string& content);

// Names in the directory other than "Saved.dat": what a replace left behind.
int CountStrayFiles(const std::filesystem::path& directory);

}  // namespace velmora::testing
