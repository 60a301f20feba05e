#include "ClipboardAfterExit.h"
#include "ErrorDisplay.h"
#include "HelpAndVersion.h"
#include "OfficeBackends.h"
#include "OrderlyEnd.h"
#include "PlatformChoice.h"
#include "QtClipboard.h"
#include "QtOutgoingCalls.h"
#include "QtUserDialogs.h"
#include "ResultDialogOnDemand.h"
#include "TFMain.h"
#include "TerminationSignals.h"
#include "UnattendedEndDialogs.h"
#include "VelmoraApplication.h"
#include "WordModeStart.h"
#include "platform/posix/ConfigFolder.h"
#include "platform/window_services/SystemWindowServices.h"
#include "shell/Session.h"
#include "shell/StartUp.h"
#include "shell/qt/widgets/DialogOwner.h"

#ifdef VELMORA_HAVE_CLIPBOARD_KEEPER
#include "platform/clipboard/x11/ClipboardKeeper.h"
#endif

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>

namespace {

// --help and --version answer without a display: no application object yet.
bool AnsweredFromCommandLine(int argc, char** argv)
{
    switch (velmora::ReadCommandLine(argc, argv)) {
    case velmora::CommandLineRequest::Help:
        std::fputs(velmora::HelpText().c_str(), stdout);
        return true;
    case velmora::CommandLineRequest::Version:
        std::fputs(velmora::VersionText().c_str(), stdout);
        return true;
    case velmora::CommandLineRequest::Run:
        break;
    }
    return false;
}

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

// Started from the menu, the program keeps "Saved.dat" in its folder of
// the user's configuration; when that cannot be, it says why and stays where
// it was started.
void EnterConfigFolderIfAsked(int argc, char** argv)
{
    if (!velmora::AsksForConfigFolder(argc, argv))
        return;
    const std::string problem = velmora::EnterConfigFolder(velmora::ConfigFolderPath());
    if (!problem.empty())
        std::fprintf(stderr, "velmora: каталог настроек недоступен (%s); Saved.dat - в текущем каталоге.\n",
                     problem.c_str());
}

// The window program: the main window and its result dialog, the
// deliveries into the office programs, the ends by signal and by session.
void RunMainWindow(QApplication& application, velmora::UMainState& state, velmora::UnattendedEndDialogs& dialogs,
                   velmora::Clipboard& clipboard)
{
    using namespace velmora;
    TerminationSignals terminationSignals;
    // The X11 services only for X11 windows: under Wayland they would talk
    // to XWayland about windows that are not ours.
    const bool onX11 = QGuiApplication::platformName() == QLatin1String("xcb");
    const auto windows = CreateSystemWindowServices(onX11 ? WindowSystem::X11 : WindowSystem::Other);
    std::optional<TFMain> FMain;
    std::optional<ResultDialogOnDemand> Form1;
    // Of several offices, the links take the one nearest the front below the
    // session's main window.
    const Session* front = nullptr;
    OfficeBackends officeBackends(
        clipboard, *windows, [&front] { return front ? front->MainWindowId() : 0; }, dialogs);
    // Elsewhere the key filter's beep is Qt's.
    Session session({state, dialogs, clipboard, *windows, onX11 ? windows.get() : nullptr,
                     officeBackends.WordProcessorLink(), officeBackends.SpreadsheetLink()},
                    [&FMain, &Form1](MainWindowHandlers& handlers) {
                        FMain.emplace(handlers);
                        Form1.emplace(*FMain);
                        return SessionWindow{FMain->View(), *Form1};
                    });
    front = &session;
    SetMainWindowForDialogs(&*FMain);
    EndInOrderOnRequest(*FMain, terminationSignals, dialogs,
                        [&FMain] { RunHandler([&FMain] { FMain->FormClose(); }); });
    FMain->show();
    application.exec();
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace velmora;

#ifdef VELMORA_HAVE_CLIPBOARD_KEEPER
    if (IsClipboardKeeperCall(argc, argv))
        return RunClipboardKeeper();
#endif
    if (AnsweredFromCommandLine(argc, argv))
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    EnterConfigFolderIfAsked(argc, argv);

    const DisplayEnvironment displayEnvironment = CurrentDisplayEnvironment(argc, argv);
    const PlatformStart platformStart = ChoosePlatformStart(displayEnvironment, X11ServerAnswers);
    if (platformStart == PlatformStart::NoX11Server) {
        std::fprintf(stderr, "%s\n", NoX11ServerMessage(displayEnvironment).c_str());
        return 1;
    }
    // Only Qt reads it: the programs we start see the environment we were given.
    if (platformStart == PlatformStart::PreferX11)
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    VelmoraApplication application(argc, argv);
    if (platformStart == PlatformStart::PreferX11)
        unsetenv("QT_QPA_PLATFORM");
    QtOutgoingCalls outgoingCalls;
    automation::SetOutgoingCallRunner(&outgoingCalls);
    QtUserDialogs qtDialogs;
    UnattendedEndDialogs dialogs(qtDialogs);
    QtClipboard clipboard;
    UMainState state;

    try {
        if (AsksForWordMode(ArgumentText(argc, argv)))
            RunWordModeWithoutWindow(state, dialogs, clipboard);
        else
            RunMainWindow(application, state, dialogs, clipboard);
    } catch (const std::exception& error) {
        ShowGeneralError(error.what());
    }
    KeepClipboardTextAfterExit();
    // A message nobody could answer at the end (the rate not written) fails the run.
    const int status = dialogs.AnyMessageUnanswered() ? 1 : 0;
    EndBeforeWaylandTeardown(status);
    return status;
}
