#include "ErrorDisplay.h"
#include "OfficeBackends.h"
#include "QtClipboard.h"
#include "QtOutgoingCalls.h"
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

    VelmoraApplication application(argc, argv);
    QtOutgoingCalls outgoingCalls;
    automation::SetOutgoingCallRunner(&outgoingCalls);
    QtUserDialogs dialogs;
    QtClipboard clipboard;
    UMainState state;

    try {
        const OfficeBackends officeBackends(clipboard);
        const auto windows = CreateSystemWindowServices();
        TWordApplication Word1(dialogs);
        TExcelApplication Excel1(dialogs);

        TFMain FMain(state, dialogs, clipboard);
        TForm1 Form1;
        FMain.SetResultDialog(Form1);
        FMain.SetWindowServices(windows.get());
        OfficeLinkDeliveries deliveries(state, dialogs, Word1, Excel1, *windows,
                                        [&FMain] { return FMain.MainWindowId(); });
        FMain.SetOfficeDeliveries(deliveries);

        WordCommandMode wordMode(state, FMain, dialogs, clipboard, Word1, *windows);
        FMain.SetWordModeConversionFailed([&wordMode] { wordMode.ConversionFailed(); });
        RunWordModeIfAsked(ArgumentText(argc, argv), FMain, [&wordMode](WordModeHost&) { wordMode.RunWordMode(); });

        FMain.show();
        application.exec();
    } catch (const std::exception& error) {
        ShowGeneralError(error.what());
    }
    return 0;
}
