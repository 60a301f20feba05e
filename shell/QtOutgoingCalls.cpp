/*
 * Runs a call on a worker thread while the application's thread turns a local event loop, then
 * rethrows the call's exception in the caller.
 */
#include "QtOutgoingCalls.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <exception>
#include <thread>

namespace velmora {

namespace {

thread_local bool t_inOutgoingCall = false;

}  // namespace

void QtOutgoingCalls::Run(const std::function<void()>& call)
{
    QCoreApplication* application = QCoreApplication::instance();
    // Nested calls, calls from other threads and calls without an application run in place.
    if (t_inOutgoingCall || !application || QThread::currentThread() != application->thread()) {
        call();
        return;
    }
    QEventLoop loop;
    std::exception_ptr failure;
    std::thread worker([&] {
        t_inOutgoingCall = true;
        try {
            call();
        } catch (...) {
            failure = std::current_exception();
        }
        // Queued, so that it reaches the loop also when it comes before exec.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The join keeps loop and failure alive until the worker has finished with them.
    worker.join();
    if (failure)
        std::rethrow_exception(failure);
}

}  // namespace velmora
