#pragma once

#include <QObject>

#include <vector>

class QSocketNotifier;

namespace velmora {

// Turns SIGTERM, SIGHUP and SIGINT into a Qt signal on the event loop, so
// that the program ends as if its window were closed instead of being cut
// off. The handlers only write the signal's number into a pipe; the rest
// happens on the user-interface thread. A hang-up or interrupt ignored at
// start stays ignored. One instance at a time.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

signals:
    void terminationRequested(int signalNumber);

private:
    void ReadPipe();

    int m_pipe[2] = {-1, -1};
    std::vector<int> m_handled;
    QSocketNotifier* m_notifier = nullptr;
};

}  // namespace velmora
