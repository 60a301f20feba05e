/*
 * Hands the file calls to libc and returns its results with errno untouched, so interrupted calls
 * and short reads or writes are left for the caller to handle.
 */
#include "platform/files/FileOps.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>

#include <signal.h>
#include <unistd.h>

namespace velmora {

const int FileOps::kWriteAccess = W_OK;
const int FileOps::kOpenWithoutWaiting = O_NONBLOCK;

int FileOps::Stat(const char* path, struct stat* info)
{
    return ::stat(path, info);
}

int FileOps::Lstat(const char* path, struct stat* info)
{
    return ::lstat(path, info);
}

int FileOps::Fstat(int fd, struct stat* info)
{
    return ::fstat(fd, info);
}

int FileOps::Access(const char* path, int mode)
{
    return ::access(path, mode);
}

int FileOps::Open(const char* path, int flags, mode_t mode)
{
    // O_CLOEXEC is added to the caller's flags so that the descriptor does not stay open in a
    // program started by exec.
    return ::open(path, flags | O_CLOEXEC, mode);
}

ssize_t FileOps::Read(int fd, void* buffer, size_t size)
{
    return ::read(fd, buffer, size);
}

ssize_t FileOps::Write(int fd, const void* buffer, size_t size)
{
    return ::write(fd, buffer, size);
}

int FileOps::Fchmod(int fd, mode_t mode)
{
    return ::fchmod(fd, mode);
}

int FileOps::Fsync(int fd)
{
    return ::fsync(fd);
}

int FileOps::Close(int fd)
{
    return ::close(fd);
}

int FileOps::Rename(const char* from, const char* to)
{
    return std::rename(from, to);
}

int FileOps::Unlink(const char* path)
{
    return ::unlink(path);
}

bool FileOps::ProcessRuns(long pid)
{
    // Signal 0 delivers nothing and only checks the target. EPERM means that the process exists
    // but belongs to someone else, so ESRCH alone counts as not running.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

void FileOps::SyncDirectory(const char* path)
{
    const int fd = Open(path, O_RDONLY | O_DIRECTORY, 0);
    // A folder that cannot be opened is skipped without a report, since the function has no
    // result.
    if (fd >= 0) {
        Fsync(fd);
        Close(fd);
    }
}

bool FileOps::OwnedByThisUser(const struct stat& info)
{
    return info.st_uid == ::geteuid();
}

long FileOps::ThisProcessId()
{
    return static_cast<long>(::getpid());
}

FileOps& FileOps::Real()
{
    static FileOps real;
    return real;
}

}  // namespace velmora
