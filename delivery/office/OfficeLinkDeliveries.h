#pragma once

#include "ExcelApplication.h"
#include "WordApplication.h"
#include "conversion/ModuleState.h"
#include "delivery/OfficeDeliveries.h"
#include "platform/user_io/UserDialogs.h"
#include "platform/window_services/WindowServices.h"

#include <functional>

namespace velmora {

// The deliveries of result codes 1 and 3 on the main window's Word1 and
// Excel1. The main window's id is asked for at each delivery, as the window
// system may give it only once the window is shown.
class OfficeLinkDeliveries : public OfficeDeliveries {
public:
    using MainWindowIdSource = std::function<WindowId()>;

    OfficeLinkDeliveries(UMainState& state, UserDialogs& dialogs, TWordApplication& Word1, TExcelApplication& Excel1,
                         WindowServices& windows, MainWindowIdSource mainWindow);

    DeliveryResult DeliverToWord() override;
    DeliveryResult DeliverToExcel() override;

private:
    UMainState& m_state;
    UserDialogs& m_dialogs;
    TWordApplication& m_word;
    TExcelApplication& m_excel;
    WindowServices& m_windows;
    MainWindowIdSource m_mainWindow;
};

}  // namespace velmora
