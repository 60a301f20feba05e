#include "VelmoraApplication.h"

#include "BuildInfo.h"
#include "ErrorDisplay.h"
#include "platform/runtime/Exceptions.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>

namespace velmora {

VelmoraApplication::VelmoraApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // Only the name: a display name would be appended to every window title.
    setApplicationName(QStringLiteral("Velmora"));
    setApplicationVersion(QStringLiteral(VELMORA_VERSION_SHORT));
    setDesktopFileName(QStringLiteral("example.orlinex.velmora"));
    if (m_qtTranslator.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&m_qtTranslator);
}

// The handlers of our windows catch their own errors; this is the net for
// anything that still escapes, so that it never unwinds through Qt.
bool VelmoraApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const EAbort&) {
    } catch (const std::exception& error) {
        ShowGeneralError(error.what());
    }
    return false;
}

}  // namespace velmora
