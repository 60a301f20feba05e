#pragma once

#include "PlatformChoice.h"
#include "QtClipboard.h"
#include "QtOutgoingCalls.h"
#include "QtUserDialogs.h"
#include "ResultDialogOnDemand.h"
#include "TFMain.h"
#include "TerminationSignals.h"
#include "UnattendedEndDialogs.h"
#include "VelmoraApplication.h"
#include "shell/FrontEnd.h"

#include <QWindow>

#include <memory>
#include <optional>

namespace velmora {

// The Qt program's front-end: the application object on the platform the
// start-up chose, the Qt dialogs (answered by nobody while the program ends
// by a signal or with the desktop session), the clipboard, the system's
// window services, the main window TFMain with its result dialog, the ends
// by signal and by session, and the office links over the offices that
// OfficeBackends registers (LibreOffice Writer and Calc).
class QtFrontEnd : public FrontEnd {
public:
    QtFrontEnd(int& argc, char** argv, PlatformStart platform);
    ~QtFrontEnd() override;
    QtFrontEnd(const QtFrontEnd&) = delete;
    QtFrontEnd& operator=(const QtFrontEnd&) = delete;

    UserDialogs& Dialogs() override { return m_dialogs; }
    Clipboard& ProgramClipboard() override { return m_clipboard; }
    automation::OutgoingCallRunner& OutgoingCalls() override { return m_outgoingCalls; }
    WindowServices& Windows() override { return *m_windows; }
    WindowServices* BeepServices() override;

    SessionWindow MakeMainWindow(MainWindowHandlers& handlers) override;
    std::unique_ptr<OfficeLinks> OpenOfficeLinks(std::function<WindowId()> walkStart) override;
    void RunEventLoop() override;
    void PrepareForWordMode() override {}
    WindowId WordModeWindow() override;
    void EndAtOnce(int status) override;

    void ShowGeneralError(const std::string& text) override;
    int EndOfRun() override;

private:
    // Sets QT_QPA_PLATFORM for the application object alone.
    struct PlatformForQt {
        explicit PlatformForQt(PlatformStart platform);
    };

    bool OnX11() const;

    PlatformForQt m_platformForQt;
    VelmoraApplication m_application;
    QtOutgoingCalls m_outgoingCalls;
    QtUserDialogs m_qtDialogs;
    UnattendedEndDialogs m_dialogs{m_qtDialogs};
    QtClipboard m_clipboard;
    std::unique_ptr<WindowServices> m_windows;
    std::optional<TerminationSignals> m_terminationSignals;
    std::optional<TFMain> FMain;
    std::optional<ResultDialogOnDemand> Form1;
    // A bare native window that is never mapped, made only when the "w"
    // mode's walk down the Z order asks for its id. A window never shown
    // counts as the topmost, so the walk starts from the top.
    std::unique_ptr<QWindow> m_wordModeWindow;
};

}  // namespace velmora
