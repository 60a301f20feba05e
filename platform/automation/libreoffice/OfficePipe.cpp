#include "OfficePipe.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora::libreoffice {

namespace {

constexpr const char* kFolderSuffix = "-offices";

}  // namespace

std::string PipeSocketPath(const std::string& pipeName)
{
    const char* folder = access("/tmp", W_OK) == 0 ? "/tmp" : "/var/tmp";
    return std::string(folder) + "/OSL_PIPE_" + std::to_string(getuid()) + "_" + pipeName;
}

std::string OfficePipeName(const std::string& base, const OfficeProcess& office)
{
    return base + kFolderSuffix + "/" + std::to_string(office.pid) + "-" + std::to_string(office.startTime);
}

// lstat: a symbolic link on the folder's path is not followed, and in the
// sticky /tmp no other user can replace a folder of ours afterwards.
bool MakePrivatePipeFolder(const std::string& base)
{
    const std::string path = PipeSocketPath(base + kFolderSuffix);
    if (mkdir(path.c_str(), S_IRWXU) != 0 && errno != EEXIST)
        return false;
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid())
        return false;
    return (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

PipeSocketState InspectPipeSocket(const std::string& path)
{
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0)
        return PipeSocketState::Absent;
    return S_ISSOCK(info.st_mode) && info.st_uid == getuid() ? PipeSocketState::Ours : PipeSocketState::Foreign;
}

}  // namespace velmora::libreoffice
