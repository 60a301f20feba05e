#pragma once

#include "ApplicationWindow.h"
#include "TFMain.h"
#include "TForm1.h"
#include "Win32BusyServerPrompt.h"
#include "Win32Clipboard.h"
#include "Win32OutgoingCalls.h"
#include "Win32UserDialogs.h"
#include "platform/automation/com/ComApartment.h"
#include "platform/automation/com/ComMessageFilter.h"
#include "platform/window_services/win32/Win32WindowServices.h"
#include "shell/FrontEnd.h"

#include <optional>

namespace velmora::win32 {

// velmora.exe's front-end: the common controls, the Win32 dialogs, clipboard
// and window services, the application window with the main window TFMain
// and its result dialog TForm1, the message loop, and the COM links. COM
// (the apartment and the message filter) is set up before the "w" mode, or
// once the main window is shown and before any message is handled: its
// libraries are loaded on first use, not with the program.
class Win32FrontEnd : public FrontEnd {
public:
    Win32FrontEnd();
    ~Win32FrontEnd() override;
    Win32FrontEnd(const Win32FrontEnd&) = delete;
    Win32FrontEnd& operator=(const Win32FrontEnd&) = delete;

    UserDialogs& Dialogs() override { return m_dialogs; }
    Clipboard& ProgramClipboard() override { return m_clipboard; }
    automation::OutgoingCallRunner& OutgoingCalls() override { return m_outgoingCalls; }
    WindowServices& Windows() override { return m_windows; }
    WindowServices* BeepServices() override { return &m_windows; }

    SessionWindow MakeMainWindow(MainWindowHandlers& handlers) override;
    std::unique_ptr<OfficeLinks> OpenOfficeLinks(std::function<WindowId()> walkStart) override;
    void RunEventLoop() override;
    void PrepareForWordMode() override;
    WindowId WordModeWindow() override;
    void EndAtOnce(int status) override;

    void ShowGeneralError(const std::string& text) override;
    int EndOfRun() override;

private:
    // COM on this thread with the program's message filter, from the first
    // call on for the life of the front-end.
    void StartCom();
    // The dialogs, the busy prompt and the application window know the main window.
    void OwnDialogsByMainWindow();

    Win32BusyServerPrompt m_busyPrompt;
    std::optional<automation::ComApartment> m_comApartment;
    std::optional<automation::ComMessageFilterRegistration> m_messageFilter;
    Win32OutgoingCalls m_outgoingCalls;
    Win32UserDialogs m_dialogs;
    Win32Clipboard m_clipboard;
    Win32WindowServices m_windows;
    std::optional<ApplicationWindow> m_application;
    std::optional<TFMain> FMain;
    std::optional<TForm1> Form1;
};

}  // namespace velmora::win32
