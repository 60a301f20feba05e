#pragma once

#include "delivery/Spreadsheet.h"
#include "delivery/WordProcessor.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/user_io/UserDialogs.h"
#include "platform/window_services/WindowServices.h"

#include <functional>
#include <memory>

namespace velmora {

class PluginOfficeLinks;

// The office programs the program can attach to, for the life of the object:
// LibreOffice Writer and Calc where the program was built with the
// LibreOffice SDK, nothing otherwise. The links open the LibreOffice plugin
// when one of them first attaches. Of several offices, a link takes the one
// whose window is nearest the front below the main window (mainWindow gives
// its id when asked); where the windows do not tell, the user picks the
// document in the dialogs' document chooser.
class OfficeBackends {
public:
    OfficeBackends(Clipboard& clipboard, WindowServices& windows, std::function<WindowId()> mainWindow,
                   UserDialogs& dialogs);
    ~OfficeBackends();
    OfficeBackends(const OfficeBackends&) = delete;
    OfficeBackends& operator=(const OfficeBackends&) = delete;

    // Writer as the word processor and Calc as the spreadsheet; they attach to
    // nothing where the program has no LibreOffice link.
    WordProcessor& WordProcessorLink();
    Spreadsheet& SpreadsheetLink();

private:
    std::unique_ptr<PluginOfficeLinks> m_links;
};

}  // namespace velmora
