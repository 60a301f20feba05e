#include "OfficePipe.h"

#include <sys/stat.h>
#include <unistd.h>

namespace velmora::libreoffice {

namespace {

bool IsOurSocket(const struct stat& info)
{
    return S_ISSOCK(info.st_mode) && info.st_uid == getuid();
}

}  // namespace

std::string PipeSocketPath(const std::string& pipeName)
{
    const char* folder = access("/tmp", W_OK) == 0 ? "/tmp" : "/var/tmp";
    return std::string(folder) + "/OSL_PIPE_" + std::to_string(getuid()) + "_" + pipeName;
}

// lstat: a symbolic link is not followed, so it counts as foreign. In the
// sticky /tmp no other user can replace a socket of ours afterwards.
PipeSocketState InspectPipeSocket(const std::string& path)
{
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0)
        return PipeSocketState::Absent;
    if (!IsOurSocket(info))
        return PipeSocketState::Foreign;
    // Connecting to a socket takes write permission on it.
    return (info.st_mode & (S_IWGRP | S_IWOTH)) == 0 ? PipeSocketState::OwnerOnly : PipeSocketState::OpenToOthers;
}

bool RestrictToOwner(const std::string& path)
{
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !IsOurSocket(info))
        return false;
    return chmod(path.c_str(), S_IRUSR | S_IWUSR) == 0;
}

}  // namespace velmora::libreoffice
