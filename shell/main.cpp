#include "ErrorDisplay.h"
#include "QtClipboard.h"
#include "QtUserDialogs.h"
#include "StartUp.h"
#include "TFMain.h"
#include "VelmoraApplication.h"
#include "delivery/dispatch/TForm1.h"

#include <exception>

int main(int argc, char** argv)
{
    using namespace velmora;

    VelmoraApplication application(argc, argv);
    QtUserDialogs dialogs;
    QtClipboard clipboard;
    UMainState state;
    const WordModeRunner runWordMode = [&dialogs](WordModeHost&) { RunWordModeWithoutWordProcessor(dialogs); };

    try {
        TFMain FMain(state, dialogs, clipboard);
        TForm1 Form1;
        FMain.SetResultDialog(Form1);
        RunWordModeIfAsked(ArgumentText(argc, argv), FMain, runWordMode);
        FMain.show();
        application.exec();
    } catch (const std::exception& error) {
        ShowGeneralError(error.what());
    }
    return 0;
}
