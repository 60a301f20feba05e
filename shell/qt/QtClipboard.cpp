#include "QtClipboard.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QThread>

namespace velmora {

namespace {

// Qt's clipboard belongs to the application's thread; an office call that
// runs on a thread of its own (QtOutgoingCalls) reaches it through that
// thread's event loop, which spins while the call waits.
template <typename Work>
void OnApplicationThread(Work&& work)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() == application->thread())
        work();
    else
        QMetaObject::invokeMethod(application, std::forward<Work>(work), Qt::BlockingQueuedConnection);
}

}  // namespace

QtClipboard::QtClipboard()
    : m_changed(QObject::connect(QGuiApplication::clipboard(), &QClipboard::changed, [this](QClipboard::Mode mode) {
          if (mode == QClipboard::Clipboard)
              ++m_changes;
      }))
{
}

QtClipboard::~QtClipboard()
{
    QObject::disconnect(m_changed);
}

void QtClipboard::SetText(const std::string& text)
{
    OnApplicationThread([&] {
        ++m_changes;
        QGuiApplication::clipboard()->setText(QString::fromStdString(text), QClipboard::Clipboard);
    });
}

std::string QtClipboard::Text()
{
    std::string text;
    OnApplicationThread([&] { text = QGuiApplication::clipboard()->text(QClipboard::Clipboard).toStdString(); });
    return text;
}

uint64_t QtClipboard::ChangeCount()
{
    uint64_t changes = 0;
    OnApplicationThread([&] { changes = m_changes; });
    return changes;
}

}  // namespace velmora
