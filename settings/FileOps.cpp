#include "FileOps.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace velmora {

int FileOps::Stat(const char* path, struct stat* info)
{
    return ::stat(path, info);
}

int FileOps::Access(const char* path, int mode)
{
    return ::access(path, mode);
}

int FileOps::Open(const char* path, int flags, mode_t mode)
{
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

FileOps& FileOps::Real()
{
    static FileOps real;
    return real;
}

}  // namespace velmora
