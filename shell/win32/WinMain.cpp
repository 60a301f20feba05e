// velmora.exe, the window program on Windows, and its start-up: COM, the
// Office link and the Win32 services are set up, the main window and the
// result dialog are made, the "w" mode runs when the arguments begin with w,
// else the message loop. The exit status is 0 on every path.
#include "ApplicationWindow.h"
#include "ArgumentText.h"
#include "TFMain.h"
#include "TForm1.h"
#include "Win32BusyServerPrompt.h"
#include "Win32Clipboard.h"
#include "Win32ErrorDisplay.h"
#include "Win32OutgoingCalls.h"
#include "Win32UserDialogs.h"
#include "delivery/office/ExcelApplication.h"
#include "delivery/office/OfficeLinkDeliveries.h"
#include "delivery/office/WordApplication.h"
#include "platform/automation/com/ComApartment.h"
#include "platform/automation/com/ComMessageFilter.h"
#include "platform/automation/com/ComRunningObjects.h"
#include "platform/window_services/win32/Win32WindowServices.h"
#include "shell/StartUp.h"
#include "wordmode/WordCommandMode.h"

#include <windows.h>

#include <commctrl.h>

#include <exception>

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

    automation::ComApartment apartment;
    Win32BusyServerPrompt busyPrompt;
    const automation::ComMessageFilterRegistration messageFilter(busyPrompt);
    Win32OutgoingCalls outgoingCalls;
    automation::SetOutgoingCallRunner(&outgoingCalls);
    Win32UserDialogs dialogs;
    Win32Clipboard clipboard;
    UMainState state;

    try {
        const ComApplications office;
        Win32WindowServices windows;
        TWordApplication Word1(dialogs);
        TExcelApplication Excel1(dialogs);

        ApplicationWindow application;
        TFMain FMain(state, dialogs, clipboard, application.Handle());
        application.SetMainWindow(FMain.Handle());
        dialogs.SetOwner(FMain.Handle());
        busyPrompt.SetOwner(FMain.Handle());
        MainWindowLogic& logic = FMain.Logic();
        TForm1 Form1;
        Form1.SetOwner(FMain.Handle());
        logic.SetResultDialog(Form1);
        logic.SetWindowServices(&windows);
        OfficeLinkDeliveries deliveries(state, dialogs, Word1, Excel1, windows,
                                        [&logic] { return logic.MainWindowId(); });
        logic.SetOfficeDeliveries(deliveries);

        WordCommandMode wordMode(state, logic, dialogs, clipboard, Word1, windows);
        RunWordModeIfAsked(ArgumentsOfCommandLine(GetCommandLineW()), logic,
                           [&wordMode](WordModeHost&) { wordMode.RunWordMode(); });

        application.Show();
        FMain.Show();
        RunMessageLoop(FMain);
    } catch (const std::exception& error) {
        ShowGeneralError(error.what());
    } catch (...) {
        ShowGeneralError("Неизвестная ошибка");
    }
    automation::SetOutgoingCallRunner(nullptr);
    return 0;
}
