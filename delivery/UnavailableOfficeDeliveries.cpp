/*
 * Answers both deliveries with an error box and AttachFailed, without trying to reach a program;
 * the phrase is ignored.
 */
#include "UnavailableOfficeDeliveries.h"

#include "texts/OfficeTexts.h"

namespace velmora {

UnavailableOfficeDeliveries::UnavailableOfficeDeliveries(UserDialogs& dialogs) : m_dialogs(dialogs) {}

DeliveryResult UnavailableOfficeDeliveries::DeliverToWord(const std::string&)
{
    m_dialogs.ShowMessage(kNoWordDocumentMessage, kErrorCaption, MessageIcon::Error);
    // Returned after the box, so the caller gets the same result as from a real attach that
    // failed.
    return DeliveryResult::AttachFailed;
}

DeliveryResult UnavailableOfficeDeliveries::DeliverToExcel(const std::string&)
{
    m_dialogs.ShowMessage(kNoExcelDocumentMessage, kErrorCaption, MessageIcon::Error);
    return DeliveryResult::AttachFailed;
}

}  // namespace velmora
