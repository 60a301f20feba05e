#include "WordModeStart.h"

#include "HiddenMainWindow.h"
#include "OfficeBackends.h"
#include "delivery/ResultDialog.h"
#include "platform/window_services/SystemWindowServices.h"
#include "shell/Session.h"

#include <QGuiApplication>

#include <stdexcept>

namespace velmora {
namespace {

// The "w" mode converts without the result dialog (its dispatch skips it),
// so the hidden window has none to show.
class NoResultDialogInWordMode : public ResultDialog {
public:
    int ShowModal(const std::string&) override
    {
        throw std::logic_error("the word-processor mode shows no result dialog");
    }
};

}  // namespace

void RunWordModeWithoutWindow(UMainState& state, UserDialogs& dialogs, Clipboard& clipboard)
{
    // The X11 services only for X11 windows: under Wayland they would talk
    // to XWayland about windows that are not ours.
    const bool onX11 = QGuiApplication::platformName() == QLatin1String("xcb");
    const auto windows = CreateSystemWindowServices(onX11 ? WindowSystem::X11 : WindowSystem::Other);
    HiddenMainWindow window;
    NoResultDialogInWordMode noResultDialog;
    // Where the offices do not tell which one the user works in, the mode
    // asks with the document chooser too, as it shows its messages.
    const Session* front = nullptr;
    OfficeBackends officeBackends(
        clipboard, *windows, [&front] { return front ? front->MainWindowId() : 0; }, dialogs);
    Session session({state, dialogs, clipboard, *windows, onX11 ? windows.get() : nullptr,
                     officeBackends.WordProcessorLink(), officeBackends.SpreadsheetLink()},
                    [&window, &noResultDialog](MainWindowHandlers&) {
                        return SessionWindow{window, noResultDialog};
                    });
    front = &session;

    session.RunWordMode();
}

}  // namespace velmora
