#pragma once

#include "delivery/OfficeDeliveries.h"
#include "delivery/Spreadsheet.h"
#include "delivery/WordProcessor.h"
#include "platform/user_io/UserDialogs.h"
#include "platform/window_services/WindowServices.h"

#include <functional>

namespace velmora {

// The deliveries of result codes 1 and 3 on the word processor's and the
// spreadsheet's links. The main window's id is asked for at each delivery,
// as the window system may give it only once the window is shown.
class OfficeLinkDeliveries : public OfficeDeliveries {
public:
    using MainWindowIdSource = std::function<WindowId()>;

    OfficeLinkDeliveries(UserDialogs& dialogs, WordProcessor& wordProcessor, Spreadsheet& spreadsheet,
                         WindowServices& windows, MainWindowIdSource mainWindow);

    DeliveryResult DeliverToWord(const std::string& phrase) override;
    DeliveryResult DeliverToExcel(const std::string& phrase) override;

private:
    UserDialogs& m_dialogs;
    WordProcessor& m_wordProcessor;
    Spreadsheet& m_spreadsheet;
    WindowServices& m_windows;
    MainWindowIdSource m_mainWindow;
};

}  // namespace velmora
