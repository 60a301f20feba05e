#pragma once

#include <QApplication>
#include <QTranslator>

namespace velmora {

// The application object: named "Velmora", Qt's own texts in Russian, and no
// exception ever leaves an event into Qt's event loop.
class VelmoraApplication : public QApplication {
public:
    VelmoraApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    QTranslator m_qtTranslator;
};

}  // namespace velmora
