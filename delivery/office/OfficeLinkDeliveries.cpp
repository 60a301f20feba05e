/*
 * Hands each delivery to the free function of the same name, together with the shared module
 * state. No phrase is passed: the Excel delivery reads it from that state as ResultText when it
 * writes. All references must outlive this object.
 */
#include "OfficeLinkDeliveries.h"

#include "ExcelDelivery.h"
#include "WordDelivery.h"

namespace velmora {

OfficeLinkDeliveries::OfficeLinkDeliveries(UMainState& state, UserDialogs& dialogs, TWordApplication& Word1,
                                           TExcelApplication& Excel1, WindowServices& windows,
                                           MainWindowIdSource mainWindow)
    : m_state(state),
      m_dialogs(dialogs),
      m_word(Word1),
      m_excel(Excel1),
      m_windows(windows),
      m_mainWindow(std::move(mainWindow))
{
}

DeliveryResult OfficeLinkDeliveries::DeliverToWord()
{
    // The id is 0 when no source was given; otherwise the source is called anew each time.
    return velmora::DeliverToWord({m_state, m_dialogs, m_word, m_windows, m_mainWindow ? m_mainWindow() : 0});
}

DeliveryResult OfficeLinkDeliveries::DeliverToExcel()
{
    return velmora::DeliverToExcel({m_state, m_dialogs, m_excel, m_windows, m_mainWindow ? m_mainWindow() : 0});
}

}  // namespace velmora
