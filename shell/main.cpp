/*
 * Builds the program's objects, joins them and runs the event loop. The window's logic receives
 * the result dialog, the window services and the office deliveries before word mode gets its turn,
 * and the window is shown only after that.
 */
#include "ErrorDisplay.h"
#include "OfficeBackends.h"
#include "QtClipboard.h"
#include "QtUserDialogs.h"
#include "StartUp.h"
#include "TFMain.h"
#include "VelmoraApplication.h"
#include "delivery/dispatch/TForm1.h"
#include "delivery/office/ExcelApplication.h"
#include "delivery/office/OfficeLinkDeliveries.h"
#include "delivery/office/WordApplication.h"
#include "platform/windows/SystemWindowServices.h"
#include "wordmode/WordCommandMode.h"

#include <exception>

int main(int argc, char** argv)
{
    using namespace velmora;

    // Qt needs its application object before any widget or clipboard is used; declared first, it
    // is also destroyed last.
    VelmoraApplication application(argc, argv);
    QtUserDialogs dialogs;
    QtClipboard clipboard;
    UMainState state;

    try {
        const OfficeBackends officeBackends(clipboard);
        const auto windows = CreateSystemWindowServices();
        TWordApplication Word1(dialogs);
        TExcelApplication Excel1(dialogs);

        TFMain FMain(state, dialogs, clipboard);
        MainWindowLogic& logic = FMain.Logic();
        TForm1 Form1;
        logic.SetResultDialog(Form1);
        logic.SetWindowServices(windows.get());
        OfficeLinkDeliveries deliveries(state, dialogs, Word1, Excel1, *windows,
                                        [&logic] { return logic.MainWindowId(); });
        logic.SetOfficeDeliveries(deliveries);

        WordCommandMode wordMode(state, logic, dialogs, clipboard, Word1, *windows);
        RunWordModeIfAsked(ArgumentText(argc, argv), logic, [&wordMode](WordModeHost&) { wordMode.RunWordMode(); });

        FMain.show();
        application.exec();
    } catch (const std::exception& error) {
        // The application object lives outside the try block, so a message box can still open
        // after the window and the services have been unwound.
        ShowGeneralError(error.what());
    }
    return 0;
}
