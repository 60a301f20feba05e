#pragma once

#include <filesystem>

namespace velmora::testing {

// A fresh directory of the test's own in the temporary folder, by default
// the current one while the object lives. Afterwards the previous directory
// is current again and the directory is removed, whatever permissions a test
// left on it or on anything inside.
class TempDirectory {
public:
    enum class Current { Make, Leave };

    explicit TempDirectory(Current current = Current::Make);
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_previous;
    std::filesystem::path m_path;
};

}  // namespace velmora::testing
