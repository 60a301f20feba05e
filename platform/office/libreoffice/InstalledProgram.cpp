/*
 * Resolves a program's path, then walks from the file up to the root folder and stops at the first
 * entry that fails the ownership and mode test.
 */
#include "InstalledProgram.h"

#include <filesystem>
#include <sys/stat.h>

namespace velmora::libreoffice {

namespace fs = std::filesystem;

namespace {

bool OnlyRootMayChange(const fs::path& path)
{
    struct stat info {};
    // Mode 0755 passes and 0775 fails on the group bit; a failed lstat counts as a no.
    return lstat(path.c_str(), &info) == 0 && info.st_uid == 0 && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

}  // namespace

bool InstalledByRoot(const std::string& program)
{
    std::error_code error;
    const fs::path file = fs::canonical(program, error);
    if (error || !fs::is_regular_file(file, error))
        return false;
    for (fs::path path = file;; path = path.parent_path()) {
        if (!OnlyRootMayChange(path))
            return false;
        if (path == path.root_path())
            return true;
    }
}

}  // namespace velmora::libreoffice
