#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace velmora::testing {

// Makes a fresh directory the current one for the life of the object, then
// goes back and removes it.
class TempDirectory {
public:
    TempDirectory()
    {
        m_previous = std::filesystem::current_path();
        m_path = CreateUniqueDirectory();
        std::filesystem::current_path(m_path);
    }
    ~TempDirectory()
    {
        std::filesystem::current_path(m_previous);
        std::error_code ignored;
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    // A new directory of its own in the temporary folder (create_directory
    // fails on one that exists, so two tests never share one).
    static std::filesystem::path CreateUniqueDirectory()
    {
        std::random_device seed;
        std::mt19937_64 random(seed());
        for (;;) {
            const auto path = std::filesystem::temp_directory_path() / ("velmora-test-" + std::to_string(random()));
            if (std::filesystem::create_directory(path))
                return path;
        }
    }

    std::filesystem::path m_previous;
    std::filesystem::path m_path;
};

}  // namespace velmora::testing
