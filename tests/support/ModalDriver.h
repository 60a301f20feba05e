#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <deque>
#include <functional>

namespace velmora::testing {

// Acts on the modal dialogs of a test as they appear: each step gets the
// next modal widget that opens. Past the deadline every open modal dialog is
// rejected, so a test that waits for a dialog never hangs.
class ModalDriver : public QObject {
public:
    using Step = std::function<void(QWidget* modal)>;

    explicit ModalDriver(std::chrono::milliseconds deadline = std::chrono::seconds(10));

    ModalDriver& Then(Step step);

    bool AllStepsRan() const { return m_steps.empty(); }
    bool TimedOut() const { return m_timedOut; }
    int DialogsSeen() const { return m_dialogsSeen; }

private:
    void Poll();
    void RejectOpenModals();

    std::deque<Step> m_steps;
    QTimer m_timer;
    std::chrono::steady_clock::time_point m_deadline;
    QPointer<QWidget> m_lastActedOn;
    bool m_waitingForClose = false;
    bool m_timedOut = false;
    int m_dialogsSeen = 0;
};

}  // namespace velmora::testing
