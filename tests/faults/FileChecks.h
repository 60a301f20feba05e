#pragma once

#include <filesystem>
#include <string>

namespace velmora::testing {

// The whole content of a file, or "(none)" when it cannot be read as one.
std::string FileContent(const std::filesystem::path& path);

// Writes a file with exactly this content (no line end added).
void WriteFile(const std::filesystem::path& path, const std::string& content);

// Names in the directory other than "Saved.dat": what a replace left behind.
int CountStrayFiles(const std::filesystem::path& directory);

}  // namespace velmora::testing
