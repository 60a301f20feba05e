#include "TerminationSignals.h"

#include <QSocketNotifier>

namespace velmora {

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
    m_notifier = new QSocketNotifier(m_pipe.ReadDescriptor(), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::ReadPipe);
}

// The notifier goes before the pipe it watches is closed.
TerminationSignals::~TerminationSignals()
{
    delete m_notifier;
}

void TerminationSignals::ReadPipe()
{
    if (const int last = m_pipe.TakeLastSignal(); last != 0)
        emit terminationRequested(last);
}

}  // namespace velmora
