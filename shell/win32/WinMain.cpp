// velmora.exe, the window program on Windows, and its start-up: the Office
// link and the Win32 services are set up, the main window and the result
// dialog are made, the "w" mode runs when the arguments begin with w, else
// the main window is shown and the message loop runs. COM (the apartment and
// the message filter) is set up before the "w" mode, or once the main window
// is shown and before any message is handled: its libraries are loaded on
// first use, not with the program. The exit status is 0 on every path.
#include "ApplicationWindow.h"
#include "ArgumentText.h"
#include "TFMain.h"
#include "TForm1.h"
#include "Win32BusyServerPrompt.h"
#include "Win32Clipboard.h"
#include "Win32ErrorDisplay.h"
#include "Win32OutgoingCalls.h"
#include "Win32UserDialogs.h"
#include "platform/automation/com/ComApartment.h"
#include "platform/automation/com/ComMessageFilter.h"
#include "platform/automation/com/ComRunningObjects.h"
#include "platform/office/com/ComSpreadsheet.h"
#include "platform/office/com/ComWordProcessor.h"
#include "platform/window_services/win32/Win32WindowServices.h"
#include "shell/Session.h"
#include "shell/StartUp.h"

#include <windows.h>

#include <commctrl.h>

#include <exception>
#include <optional>
#include <string>

namespace {

void RunMessageLoop(velmora::win32::TFMain& FMain)
{
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (FMain.TranslateDialogMessage(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// COM on this thread with the program's message filter, from Start on for
// the life of the program.
class ComSetUp {
public:
    explicit ComSetUp(velmora::automation::BusyServerPrompt& prompt) : m_prompt(prompt) {}

    void Start()
    {
        if (m_apartment)
            return;
        m_apartment.emplace();
        m_messageFilter.emplace(m_prompt);
    }

private:
    velmora::automation::BusyServerPrompt& m_prompt;
    std::optional<velmora::automation::ComApartment> m_apartment;
    std::optional<velmora::automation::ComMessageFilterRegistration> m_messageFilter;
};

// The Office link's objects of the running-object table for as long as the program runs.
struct ComApplications {
    ComApplications()
    {
        velmora::automation::RegisterComApplications(velmora::automation::RunningObjectTable::Instance());
    }
    ~ComApplications()
    {
        velmora::automation::RevokeComApplications(velmora::automation::RunningObjectTable::Instance());
    }
};

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    using namespace velmora;
    using namespace velmora::win32;

    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                        ICC_STANDARD_CLASSES | ICC_TAB_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);

    Win32BusyServerPrompt busyPrompt;
    ComSetUp com(busyPrompt);
    Win32OutgoingCalls outgoingCalls;
    automation::SetOutgoingCallRunner(&outgoingCalls);
    Win32UserDialogs dialogs;
    Win32Clipboard clipboard;
    UMainState state;

    try {
        const ComApplications office;
        Win32WindowServices windows;
        ComWordProcessor wordProcessor;
        ComSpreadsheet spreadsheet;

        ApplicationWindow application;
        std::optional<TFMain> FMain;
        std::optional<TForm1> Form1;
        Session session({state, dialogs, clipboard, windows, &windows, wordProcessor, spreadsheet},
                        [&application, &FMain, &Form1](MainWindowHandlers& handlers) {
                            FMain.emplace(handlers, application.Handle());
                            Form1.emplace(FMain->Handle());
                            return SessionWindow{FMain->View(), *Form1};
                        });
        application.SetMainWindow(FMain->Handle());
        dialogs.SetOwner(FMain->Handle());
        busyPrompt.SetOwner(FMain->Handle());

        const std::string arguments = ArgumentsOfCommandLine(GetCommandLineW());
        if (AsksForWordMode(arguments))
            com.Start();
        session.RunWordModeIfAsked(arguments);

        application.Show();
        FMain->Show();
        com.Start();
        RunMessageLoop(*FMain);
    } catch (const std::exception& error) {
        ShowGeneralError(error.what());
    } catch (...) {
        ShowGeneralError("Неизвестная ошибка");
    }
    automation::SetOutgoingCallRunner(nullptr);
    return 0;
}
