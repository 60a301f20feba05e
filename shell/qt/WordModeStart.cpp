#include "WordModeStart.h"

#include "HiddenMainWindow.h"
#include "OfficeBackends.h"
#include "delivery/office/WordApplication.h"
#include "platform/window_services/SystemWindowServices.h"
#include "shell/MainWindowLogic.h"
#include "wordmode/WordCommandMode.h"

#include <QGuiApplication>

namespace velmora {

void RunWordModeWithoutWindow(UMainState& state, UserDialogs& dialogs, Clipboard& clipboard)
{
    // The X11 services only for X11 windows: under Wayland they would talk
    // to XWayland about windows that are not ours.
    const bool onX11 = QGuiApplication::platformName() == QLatin1String("xcb");
    const auto windows = CreateSystemWindowServices(onX11 ? WindowSystem::X11 : WindowSystem::Other);
    TWordApplication Word1(dialogs);

    HiddenMainWindow window;
    MainWindowLogic logic(window, state, dialogs, clipboard);
    logic.FormCreate();
    logic.SetWindowServices(onX11 ? windows.get() : nullptr);
    const OfficeBackends officeBackends(clipboard, *windows, [&logic] { return logic.MainWindowId(); });

    WordCommandMode wordMode(state, logic, dialogs, clipboard, Word1, *windows);
    wordMode.RunWordMode();
}

}  // namespace velmora
