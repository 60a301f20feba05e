#include "QtFrontEnd.h"

#include "ClipboardAfterExit.h"
#include "ErrorDisplay.h"
#include "OfficeBackends.h"
#include "OrderlyEnd.h"
#include "platform/window_services/SystemWindowServices.h"
#include "shell/qt/widgets/DialogOwner.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace velmora {
namespace {

// Qt 6.4's Wayland client can hang for good while the application object
// goes away: its display waits for an event thread that itself waits for a
// read that never comes. By then the window is closed and the settings are
// written, so under Wayland the program ends without that teardown.
void EndBeforeWaylandTeardown(int status)
{
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
}

// Writer and Calc as OfficeBackends gives them: links that open the
// LibreOffice plugin on their first attach.
class LibreOfficeLinks : public OfficeLinks {
public:
    LibreOfficeLinks(Clipboard& clipboard, WindowServices& windows, std::function<WindowId()> walkStart,
                     UserDialogs& dialogs)
        : m_backends(clipboard, windows, std::move(walkStart), dialogs)
    {
    }

    WordProcessor& WordProcessorLink() override { return m_backends.WordProcessorLink(); }
    Spreadsheet& SpreadsheetLink() override { return m_backends.SpreadsheetLink(); }

private:
    OfficeBackends m_backends;
};

}  // namespace

// Only Qt reads it: the programs we start see the environment we were given.
QtFrontEnd::PlatformForQt::PlatformForQt(PlatformStart platform)
{
    if (platform == PlatformStart::PreferX11)
        setenv("QT_QPA_PLATFORM", "xcb", 1);
}

QtFrontEnd::QtFrontEnd(int& argc, char** argv, PlatformStart platform)
    : m_platformForQt(platform), m_application(argc, argv)
{
    if (platform == PlatformStart::PreferX11)
        unsetenv("QT_QPA_PLATFORM");
    // The X11 services only for X11 windows: under Wayland they would talk
    // to XWayland about windows that are not ours.
    m_windows = CreateSystemWindowServices(OnX11() ? WindowSystem::X11 : WindowSystem::Other);
}

QtFrontEnd::~QtFrontEnd() = default;

bool QtFrontEnd::OnX11() const
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Elsewhere the key filter's beep is Qt's.
WindowServices* QtFrontEnd::BeepServices()
{
    return OnX11() ? m_windows.get() : nullptr;
}

SessionWindow QtFrontEnd::MakeMainWindow(MainWindowHandlers& handlers)
{
    m_terminationSignals.emplace();
    FMain.emplace(handlers);
    Form1.emplace(*FMain);
    return SessionWindow{FMain->View(), *Form1};
}

std::unique_ptr<OfficeLinks> QtFrontEnd::OpenOfficeLinks(std::function<WindowId()> walkStart)
{
    return std::make_unique<LibreOfficeLinks>(m_clipboard, *m_windows, std::move(walkStart), m_dialogs);
}

void QtFrontEnd::RunEventLoop()
{
    SetMainWindowForDialogs(&*FMain);
    EndInOrderOnRequest(*FMain, *m_terminationSignals, m_dialogs,
                        [this] { RunHandler([this] { FMain->FormClose(); }); });
    FMain->show();
    m_application.exec();
}

// Where the offices do not tell which one the user works in, the mode asks
// with the document chooser too, as it shows its messages.
WindowId QtFrontEnd::WordModeWindow()
{
    if (!m_wordModeWindow) {
        m_wordModeWindow = std::make_unique<QWindow>();
        m_wordModeWindow->create();
    }
    return static_cast<WindowId>(m_wordModeWindow->winId());
}

// No termination signal is caught in the "w" mode: a signal ends it as the
// system ends any program, with nothing written.
void QtFrontEnd::EndAtOnce(int status)
{
    std::fflush(nullptr);
    std::_Exit(status);
}

void QtFrontEnd::ShowGeneralError(const std::string& text)
{
    velmora::ShowGeneralError(text);
}

int QtFrontEnd::EndOfRun()
{
    Form1.reset();
    FMain.reset();
    m_terminationSignals.reset();
    KeepClipboardTextAfterExit();
    // A message nobody could answer at the end (the rate not written) fails the run.
    const int status = m_dialogs.AnyMessageUnanswered() ? 1 : 0;
    EndBeforeWaylandTeardown(status);
    return status;
}

}  // namespace velmora
