#pragma once

#include <com/sun/star/connection/XConnection.hpp>
#include <cppuhelper/implbase1.hxx>

#include <atomic>

namespace velmora::libreoffice {

// The UNO bridge's connection over a local socket that we connected and
// checked ourselves. close() shuts the socket down, which ends a read or a
// write blocked on it on any thread; the descriptor itself is closed only
// with the object, so that it cannot be reused while a call still holds it.
class SocketConnection : public cppu::WeakImplHelper1<css::connection::XConnection> {
public:
    // Takes ownership of the connected, blocking socket.
    explicit SocketConnection(int fd);
    ~SocketConnection() override;

    sal_Int32 SAL_CALL read(css::uno::Sequence<sal_Int8>& bytes, sal_Int32 count) override;
    void SAL_CALL write(const css::uno::Sequence<sal_Int8>& bytes) override;
    void SAL_CALL flush() override;
    void SAL_CALL close() override;
    rtl::OUString SAL_CALL getDescription() override;

    // The office's end went away (the stream ended or failed) before anyone
    // closed it. The bridge closes a connection itself once it holds no
    // object of the office's: the calls then go over the process's other
    // bridge to the office that knows those objects already, if there is one.
    bool LostTheOffice() const { return m_lost; }

private:
    [[noreturn]] void Fail(const char* what);
    void NoteTheEnd();

    const int m_fd;
    std::atomic<bool> m_closed{false};
    std::atomic<bool> m_lost{false};
};

}  // namespace velmora::libreoffice
