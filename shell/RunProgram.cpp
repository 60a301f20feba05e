#include "RunProgram.h"

#include "StartUp.h"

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
void RunMainWindow(FrontEnd& frontEnd, UMainState& state)
{
    // The links outlive the session; they look for an office only once the
    // main window exists.
    std::function<WindowId()> mainWindow;
    const auto officeLinks = frontEnd.OpenOfficeLinks([&mainWindow] { return mainWindow(); });
    Session session({state, frontEnd.Dialogs(), frontEnd.ProgramClipboard(), frontEnd.Windows(),
                     frontEnd.BeepServices()},
                    [&frontEnd](MainWindowHandlers& handlers) { return frontEnd.MakeMainWindow(handlers); });
    mainWindow = [&session] { return session.MainWindowId(); };
    frontEnd.RunEventLoop();
}

}  // namespace

int RunProgram(FrontEnd& frontEnd, std::string_view arguments)
{
    const OutgoingCallsDuringRun outgoingCalls(frontEnd.OutgoingCalls());
    UMainState state;
    try {
        if (AsksForWordMode(arguments))
            frontEnd.RunWordMode(state);
        else
            RunMainWindow(frontEnd, state);
    } catch (const std::exception& error) {
        frontEnd.ShowGeneralError(error.what());
    } catch (...) {
        frontEnd.ShowGeneralError("Неизвестная ошибка");
    }
    return frontEnd.EndOfRun();
}

}  // namespace velmora
