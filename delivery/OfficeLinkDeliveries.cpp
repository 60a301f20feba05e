/*
 * Passes each delivery on to the free function of the same name, with a context built afresh for
 * that call. The dialogs, programs and window services are held by reference, so they must outlive
 * this object.
 */
#include "OfficeLinkDeliveries.h"

#include "ExcelDelivery.h"
#include "WordDelivery.h"

namespace velmora {

OfficeLinkDeliveries::OfficeLinkDeliveries(UserDialogs& dialogs, WordProcessor& wordProcessor,
                                           Spreadsheet& spreadsheet, WindowServices& windows,
                                           MainWindowIdSource mainWindow)
    : m_dialogs(dialogs),
      m_wordProcessor(wordProcessor),
      m_spreadsheet(spreadsheet),
      m_windows(windows),
      m_mainWindow(std::move(mainWindow))
{
}

DeliveryResult OfficeLinkDeliveries::DeliverToWord(const std::string& phrase)
{
    // The qualifier selects the free function; the bare name would find this member. An empty id
    // source gives window id 0.
    return velmora::DeliverToWord({m_dialogs, m_wordProcessor, m_windows, m_mainWindow ? m_mainWindow() : 0}, phrase);
}

DeliveryResult OfficeLinkDeliveries::DeliverToExcel(const std::string& phrase)
{
    return velmora::DeliverToExcel({m_dialogs, m_spreadsheet, m_windows, m_mainWindow ? m_mainWindow() : 0}, phrase);
}

}  // namespace velmora
