/*
 * Moves the bridge's bytes over one socket with blocking recv and send loops and records how the
 * stream ended. A failed call or an end of stream goes through NoteTheEnd, which marks the office
 * lost unless close() came first. Failures reach the caller as an IOException, while an orderly
 * end shows as a short read.
 */
#include "SocketConnection.h"

#include <com/sun/star/io/IOException.hpp>

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace velmora::libreoffice {

SocketConnection::SocketConnection(int fd) : m_fd(fd) {}

SocketConnection::~SocketConnection()
{
    ::close(m_fd);
}

void SocketConnection::NoteTheEnd()
{
    if (!m_closed)
        m_lost = true;
}

void SocketConnection::Fail(const char* what)
{
    NoteTheEnd();
    throw css::io::IOException(rtl::OUString::createFromAscii(what));
}

// Blocks until count bytes came; fewer only at the end of the stream.
sal_Int32 SocketConnection::read(css::uno::Sequence<sal_Int8>& bytes, sal_Int32 count)
{
    if (count < 0)
        Fail("negative read");
    bytes.realloc(count);
    sal_Int32 got = 0;
    while (got < count) {
        const ssize_t n = ::recv(m_fd, bytes.getArray() + got, static_cast<size_t>(count - got), 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            Fail("the office's socket failed");
        if (n == 0) {
            NoteTheEnd();
            break;
        }
        got += static_cast<sal_Int32>(n);
    }
    // Cuts off the part that never came: with count 8 and an end after 5 bytes, the sequence
    // shrinks to 5 and 5 is returned.
    bytes.realloc(got);
    return got;
}

void SocketConnection::write(const css::uno::Sequence<sal_Int8>& bytes)
{
    const sal_Int8* data = bytes.getConstArray();
    size_t left = static_cast<size_t>(bytes.getLength());
    while (left > 0) {
        // No SIGPIPE when the office has gone: the call fails instead.
        const ssize_t n = ::send(m_fd, data, left, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            Fail("the office's socket failed");
        // send may take only part of the data: if it takes 4 of 10 bytes, the next round starts at
        // the fifth with 6 left.
        data += n;
        left -= static_cast<size_t>(n);
    }
}

void SocketConnection::flush() {}

void SocketConnection::close()
{
    // Set before the shutdown, so that a read woken by it finds the flag and does not count the
    // office as lost.
    m_closed = true;
    ::shutdown(m_fd, SHUT_RDWR);
}

rtl::OUString SocketConnection::getDescription()
{
    return "pipe,fd=" + rtl::OUString::number(m_fd);
}

}  // namespace velmora::libreoffice
