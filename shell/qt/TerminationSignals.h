#pragma once

#include "platform/posix/TerminationSignalPipe.h"

#include <QObject>

class QSocketNotifier;

namespace velmora {

// Turns SIGTERM, SIGHUP and SIGINT into a Qt signal on the event loop, so
// that the program ends as if its window were closed instead of being cut
// off: the signals' pipe, watched by a socket notifier, so that the rest
// happens on the user-interface thread. One instance at a time.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

signals:
    void terminationRequested(int signalNumber);

private:
    void ReadPipe();

    TerminationSignalPipe m_pipe;
    QSocketNotifier* m_notifier = nullptr;
};

}  // namespace velmora
