#include "RunProgram.h"

#include "StartUp.h"
#include "platform/runtime/Exceptions.h"
#include "settings/SettingsFile.h"
#include "wordmode/WordCommandMode.h"

#include <exception>
#include <functional>

namespace velmora {
namespace {

// The front-end's runner for the program's outgoing calls, from the start
// of the run to its end.
class OutgoingCallsDuringRun {
public:
    explicit OutgoingCallsDuringRun(automation::OutgoingCallRunner& runner)
    {
        automation::SetOutgoingCallRunner(&runner);
    }
    ~OutgoingCallsDuringRun() { automation::SetOutgoingCallRunner(nullptr); }
    OutgoingCallsDuringRun(const OutgoingCallsDuringRun&) = delete;
    OutgoingCallsDuringRun& operator=(const OutgoingCallsDuringRun&) = delete;
};

// The main window over the session, with the office links open, until the
// event loop ends; "Saved.dat" is read as the window is made and written as
// it closes.
void RunMainWindow(FrontEnd& frontEnd)
{
    UMainState state;
    // The links outlive the session; they look for an office only once the
    // main window exists.
    std::function<WindowId()> mainWindow;
    const auto officeLinks = frontEnd.OpenOfficeLinks([&mainWindow] { return mainWindow(); });
    Session session({state, frontEnd.Dialogs(), frontEnd.ProgramClipboard(), frontEnd.Windows(),
                     frontEnd.BeepServices(), officeLinks->WordProcessorLink(), officeLinks->SpreadsheetLink()},
                    [&frontEnd](MainWindowHandlers& handlers) { return frontEnd.MakeMainWindow(handlers); });
    mainWindow = [&session] { return session.MainWindowId(); };
    frontEnd.RunEventLoop();
}

// The "w" mode without a window: "Saved.dat" read as the window reads it
// (and never written), the amount converted in the word processor, and the
// process ended at once, the links still open. True when the mode went to
// its end; when no word processor could be attached, the general error
// display says the run was aborted.
bool RunWordMode(FrontEnd& frontEnd)
{
    float rate = UMainState().NDSRate;
    LoadSettings(rate, frontEnd.Dialogs());
    frontEnd.PrepareForWordMode();
    const auto walkStart = [&frontEnd] { return frontEnd.WordModeWindow(); };
    const auto officeLinks = frontEnd.OpenOfficeLinks(walkStart);
    WordCommandMode mode({officeLinks->WordProcessorLink(), frontEnd.Dialogs(), frontEnd.ProgramClipboard(),
                          frontEnd.Windows(), walkStart});
    if (mode.Run(rate) == WordModeEnd::Finished) {
        frontEnd.EndAtOnce(0);
        return true;
    }
    frontEnd.ShowGeneralError(kAbortMessage);
    return false;
}

}  // namespace

int RunProgram(FrontEnd& frontEnd, std::string_view arguments)
{
    const OutgoingCallsDuringRun outgoingCalls(frontEnd.OutgoingCalls());
    try {
        if (!AsksForWordMode(arguments)) {
            RunMainWindow(frontEnd);
        } else if (RunWordMode(frontEnd)) {
            return 0;
        }
    } catch (const std::exception& error) {
        frontEnd.ShowGeneralError(error.what());
    } catch (...) {
        frontEnd.ShowGeneralError("Неизвестная ошибка");
    }
    return frontEnd.EndOfRun();
}

}  // namespace velmora
