#include "ModalDriver.h"

#include <QApplication>
#include <QDialog>

namespace velmora::testing {

ModalDriver::ModalDriver(std::chrono::milliseconds deadline) : m_deadline(std::chrono::steady_clock::now() + deadline)
{
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &ModalDriver::Poll);
    m_timer.start();
}

ModalDriver& ModalDriver::Then(Step step)
{
    m_steps.push_back(std::move(step));
    return *this;
}

void ModalDriver::Poll()
{
    if (std::chrono::steady_clock::now() > m_deadline) {
        m_timedOut = !m_steps.empty() || QApplication::activeModalWidget() != nullptr;
        RejectOpenModals();
        m_timer.stop();
        return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (m_waitingForClose) {
        if (m_lastActedOn && m_lastActedOn->isVisible() && modal == m_lastActedOn)
            return;
        m_waitingForClose = false;
    }
    if (!modal || !modal->isVisible() || m_steps.empty())
        return;
    ++m_dialogsSeen;
    Step step = std::move(m_steps.front());
    m_steps.pop_front();
    m_lastActedOn = modal;
    m_waitingForClose = true;
    step(modal);
}

void ModalDriver::RejectOpenModals()
{
    for (int guard = 0; guard < 20; ++guard) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        QApplication::processEvents();
    }
}

}  // namespace velmora::testing
