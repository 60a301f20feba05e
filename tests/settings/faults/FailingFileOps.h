#pragma once

#include "platform/files/FileOps.h"

#include <string>

namespace velmora::testing {

// How the chosen call fails.
enum class Fault {
    Error,           // returns -1 with an I/O error
    DiskFull,        // returns -1 with ENOSPC
    Interrupted,     // returns -1 with EINTR once; a retry succeeds
    ShortWrite,      // a write puts one byte only (other calls fail as Error)
    NothingWritten,  // a write returns 0 (other calls fail as Error)
};

// The real file system, except that the call with the given number (counted
// from 1 over all calls) fails in the given way.
class FailingFileOps : public FileOps {
public:
    FailingFileOps(int failingCall, Fault fault) : m_failingCall(failingCall), m_fault(fault) {}

    int Stat(const char* path, struct stat* info) override;
    int Lstat(const char* path, struct stat* info) override;
    int Fstat(int fd, struct stat* info) override;
    int Access(const char* path, int mode) override;
    int Open(const char* path, int flags, mode_t mode) override;
    ssize_t Read(int fd, void* buffer, size_t size) override;
    ssize_t Write(int fd, const void* buffer, size_t size) override;
    int Fchmod(int fd, mode_t mode) override;
    int Fsync(int fd) override;
    int Close(int fd) override;
    int Rename(const char* from, const char* to) override;
    int Unlink(const char* path) override;

    // Whether the failing call was reached, and which one it was.
    bool Injected() const { return !m_injectedInto.empty(); }
    const std::string& InjectedInto() const { return m_injectedInto; }

private:
    // True when this call is to fail; errno is then set.
    bool FailsNow(const char* name);

    int m_failingCall;
    Fault m_fault;
    int m_calls = 0;
    std::string m_injectedInto;
};

}  // namespace velmora::testing
