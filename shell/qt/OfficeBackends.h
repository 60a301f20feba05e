#pragma once

#include "platform/clipboard/Clipboard.h"
#include "platform/user_io/UserDialogs.h"
#include "platform/window_services/WindowServices.h"

#include <functional>

namespace velmora {

// The office programs the link can attach to, registered in the running-object
// table for the life of the object: LibreOffice Writer and Calc where the
// program was built with the LibreOffice SDK, nothing otherwise. Of several
// offices, the link takes the one whose window is nearest the front below
// the main window (mainWindow gives its id when asked); where the windows do
// not tell, the user picks the document in the dialogs' document chooser.
class OfficeBackends {
public:
    OfficeBackends(Clipboard& clipboard, WindowServices& windows, std::function<WindowId()> mainWindow,
                   UserDialogs& dialogs);
    ~OfficeBackends();
    OfficeBackends(const OfficeBackends&) = delete;
    OfficeBackends& operator=(const OfficeBackends&) = delete;
};

}  // namespace velmora
