#include "TempDirectory.h"

#include <random>
#include <string>

namespace velmora::testing {
namespace {

namespace fs = std::filesystem;

// create_directory fails on a name that exists, so two tests never share a
// directory and nobody else's is taken over; only the owner may enter it.
fs::path CreateUniqueDirectory()
{
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (;;) {
        const fs::path path = fs::temp_directory_path() / ("velmora-test-" + std::to_string(random()));
        if (fs::create_directory(path)) {
            fs::permissions(path, fs::perms::owner_all, fs::perm_options::replace);
            return path;
        }
    }
}

}  // namespace

TempDirectory::TempDirectory(Current current) : m_path(CreateUniqueDirectory())
{
    if (current == Current::Make) {
        m_previous = fs::current_path();
        fs::current_path(m_path);
    }
}

TempDirectory::~TempDirectory()
{
    std::error_code ignored;
    if (!m_previous.empty())
        fs::current_path(m_previous, ignored);
    fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, ignored);
    // A link is not followed: what it points to is not ours to change.
    for (const auto& entry : fs::recursive_directory_iterator(m_path, ignored)) {
        if (!entry.is_symlink(ignored))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::remove_all(m_path, ignored);
}

}  // namespace velmora::testing
