#include "UnavailableOfficeDeliveries.h"

namespace velmora {

UnavailableOfficeDeliveries::UnavailableOfficeDeliveries(UserDialogs& dialogs) : m_dialogs(dialogs) {}

DeliveryResult UnavailableOfficeDeliveries::DeliverToWord()
{
    m_dialogs.ShowMessage(kNoWordDocumentMessage, kErrorCaption, MessageIcon::Error);
    return DeliveryResult::AttachFailed;
}

DeliveryResult UnavailableOfficeDeliveries::DeliverToExcel()
{
    m_dialogs.ShowMessage(kNoExcelDocumentMessage, kErrorCaption, MessageIcon::Error);
    return DeliveryResult::AttachFailed;
}

}  // namespace velmora
