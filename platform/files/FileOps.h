#pragma once

#include <sys/stat.h>
#include <sys/types.h>

namespace velmora {

// The file-system calls the settings file makes, so that tests can make any
// one of them fail where the real file system cannot be made to (a full
// disk, an I/O error, a process running as root). Each returns what the libc
// call returns and sets errno the same way. The POSIX implementation is in
// posix/, the Windows one (the C run time's descriptors) in win32/.
class FileOps {
public:
    // The Access mode that asks whether the file may be written.
    static const int kWriteAccess;
    // Open flag that keeps the open of a FIFO or a device from waiting (none
    // where nothing but files and directories can have a file's name).
    static const int kOpenWithoutWaiting;

    virtual ~FileOps() = default;
    virtual int Stat(const char* path, struct stat* info);
    // The entry itself, a symbolic link included (Windows has none: Stat).
    virtual int Lstat(const char* path, struct stat* info);
    virtual int Fstat(int fd, struct stat* info);
    virtual int Access(const char* path, int mode);
    virtual int Open(const char* path, int flags, mode_t mode);
    virtual ssize_t Read(int fd, void* buffer, size_t size);
    virtual ssize_t Write(int fd, const void* buffer, size_t size);
    virtual int Fchmod(int fd, mode_t mode);
    virtual int Fsync(int fd);
    virtual int Close(int fd);
    virtual int Rename(const char* from, const char* to);
    virtual int Unlink(const char* path);
    // Whether a process of that id runs (or may run: one we may not ask about).
    virtual bool ProcessRuns(long pid);
    // Makes a rename inside the folder durable, through Open, Fsync and Close
    // where the folder must be flushed itself; Windows writes a rename through.
    virtual void SyncDirectory(const char* path);

    // Whether the entry belongs to this process's user (every file does where
    // files have no owner of that kind).
    static bool OwnedByThisUser(const struct stat& info);
    static long ThisProcessId();

    // The process's real file system.
    static FileOps& Real();
};

}  // namespace velmora
