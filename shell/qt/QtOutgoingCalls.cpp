#include "QtOutgoingCalls.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QThread>

#include <exception>
#include <thread>

namespace velmora {

namespace {

thread_local bool t_inOutgoingCall = false;

bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::NativeGesture:
        return true;
    default:
        return false;
    }
}

// Drops what the user types or clicks while it is installed on the
// application. Qt's ExcludeUserInputEvents would only hold such input back
// and hand it over once the call returned: an amount and Enter typed during
// a slow call would then start a second conversion. Shortcuts come from
// keys only, so they go too, however Qt sends them.
class UserInputDropper : public QObject {
public:
    UserInputDropper() { QCoreApplication::instance()->installEventFilter(this); }
    ~UserInputDropper() override { QCoreApplication::instance()->removeEventFilter(this); }
    UserInputDropper(const UserInputDropper&) = delete;
    UserInputDropper& operator=(const UserInputDropper&) = delete;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        return type == QEvent::Shortcut || type == QEvent::ShortcutOverride ||
               (event->spontaneous() && IsUserInput(type));
    }
};

}  // namespace

void QtOutgoingCalls::Run(const std::function<void()>& call)
{
    QCoreApplication* application = QCoreApplication::instance();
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
    {
        const UserInputDropper dropInput;
        loop.exec();
    }
    worker.join();
    if (failure)
        std::rethrow_exception(failure);
}

}  // namespace velmora
