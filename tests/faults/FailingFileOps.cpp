/*
 * Passes file operations on to the real FileOps but makes one chosen call fail. FailsNow counts
 * the calls of all operations together, so a test can move the failure step by step through a
 * whole save or load. When the count is reached it sets errno, and the operation returns its
 * failure value without doing its work, except for some writes and for close.
 */
#include "FailingFileOps.h"

#include <cerrno>

namespace velmora::testing {

bool FailingFileOps::FailsNow(const char* name)
{
    // Equality, not "at least": the calls after the failing one go through again, so a retry can
    // succeed.
    if (++m_calls != m_failingCall)
        return false;
    m_injectedInto = name;
    // Faults without an errno of their own give EIO, as do the two write faults when they hit
    // another operation.
    errno = m_fault == Fault::DiskFull ? ENOSPC : m_fault == Fault::Interrupted ? EINTR : EIO;
    return true;
}

int FailingFileOps::Stat(const char* path, struct stat* info)
{
    return FailsNow("stat") ? -1 : FileOps::Stat(path, info);
}

int FailingFileOps::Lstat(const char* path, struct stat* info)
{
    return FailsNow("lstat") ? -1 : FileOps::Lstat(path, info);
}

int FailingFileOps::Fstat(int fd, struct stat* info)
{
    return FailsNow("fstat") ? -1 : FileOps::Fstat(fd, info);
}

int FailingFileOps::Access(const char* path, int mode)
{
    return FailsNow("access") ? -1 : FileOps::Access(path, mode);
}

int FailingFileOps::Open(const char* path, int flags, mode_t mode)
{
    return FailsNow("open") ? -1 : FileOps::Open(path, flags, mode);
}

ssize_t FailingFileOps::Read(int fd, void* buffer, size_t size)
{
    return FailsNow("read") ? -1 : FileOps::Read(fd, buffer, size);
}

ssize_t FailingFileOps::Write(int fd, const void* buffer, size_t size)
{
    if (!FailsNow("write"))
        return FileOps::Write(fd, buffer, size);
    // One byte really reaches the file: of 10 bytes, 1 is written and 1 returned. A write of a
    // single byte cannot be shortened, so it fails with -1 instead.
    if (m_fault == Fault::ShortWrite && size > 1)
        return FileOps::Write(fd, buffer, 1);
    if (m_fault == Fault::NothingWritten)
        return 0;
    return -1;
}

int FailingFileOps::Fchmod(int fd, mode_t mode)
{
    return FailsNow("fchmod") ? -1 : FileOps::Fchmod(fd, mode);
}

int FailingFileOps::Fsync(int fd)
{
    return FailsNow("fsync") ? -1 : FileOps::Fsync(fd);
}

int FailingFileOps::Close(int fd)
{
    // A failed close has still released the descriptor, as on Linux.
    if (FailsNow("close")) {
        // The real close may change errno, so the injected value is put back after it.
        const int saved = errno;
        FileOps::Close(fd);
        errno = saved;
        return -1;
    }
    return FileOps::Close(fd);
}

int FailingFileOps::Rename(const char* from, const char* to)
{
    return FailsNow("rename") ? -1 : FileOps::Rename(from, to);
}

int FailingFileOps::Unlink(const char* path)
{
    return FailsNow("unlink") ? -1 : FileOps::Unlink(path);
}

}  // namespace velmora::testing
