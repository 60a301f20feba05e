#include "platform/files/FileOps.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <windows.h>

namespace velmora {

const int FileOps::kWriteAccess = 2;
const int FileOps::kOpenWithoutWaiting = 0;

// The C run time's descriptors, in binary mode (no CR added before LF) and
// not inherited by child processes. A Windows file has no permission bits
// beyond its read-only attribute, which stat reports as missing write bits.

int FileOps::Stat(const char* path, struct stat* info)
{
    return ::stat(path, info);
}

int FileOps::Lstat(const char* path, struct stat* info)
{
    return ::stat(path, info);
}

int FileOps::Fstat(int fd, struct stat* info)
{
    return ::fstat(fd, info);
}

int FileOps::Access(const char* path, int mode)
{
    return ::_access(path, mode);
}

int FileOps::Open(const char* path, int flags, mode_t mode)
{
    return ::_open(path, flags | _O_BINARY | _O_NOINHERIT, mode & (_S_IREAD | _S_IWRITE));
}

ssize_t FileOps::Read(int fd, void* buffer, size_t size)
{
    return ::_read(fd, buffer, static_cast<unsigned>(size));
}

ssize_t FileOps::Write(int fd, const void* buffer, size_t size)
{
    return ::_write(fd, buffer, static_cast<unsigned>(size));
}

int FileOps::Fchmod(int, mode_t)
{
    return 0;  // a new file is writable, which is all the mode could say here
}

int FileOps::Fsync(int fd)
{
    return ::_commit(fd);
}

int FileOps::Close(int fd)
{
    return ::_close(fd);
}

// The C run time's rename does not replace an existing file.
int FileOps::Rename(const char* from, const char* to)
{
    if (MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return 0;
    errno = EACCES;
    return -1;
}

int FileOps::Unlink(const char* path)
{
    return ::_unlink(path);
}

// A process that has ended but whose handle someone still holds counts as ended.
bool FileOps::ProcessRuns(long pid)
{
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
    if (process == nullptr)
        return GetLastError() != ERROR_INVALID_PARAMETER;
    const bool runs = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return runs;
}

void FileOps::SyncDirectory(const char*) {}

bool FileOps::OwnedByThisUser(const struct stat&)
{
    return true;
}

long FileOps::ThisProcessId()
{
    return static_cast<long>(::_getpid());
}

FileOps& FileOps::Real()
{
    static FileOps real;
    return real;
}

}  // namespace velmora
