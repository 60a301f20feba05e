#pragma once

#include "delivery/OfficeDeliveries.h"
#include "platform/ui/UserDialogs.h"

namespace velmora {

inline constexpr const char* kOfficeErrorCaption = "Ошибка";
inline constexpr const char* kNoWordDocumentMessage = "Нет загруженного документа MS Word.";
inline constexpr const char* kNoExcelDocumentMessage = "Нет загруженного документа MS Excel.";

// The deliveries on a machine where neither office program runs: every
// attach fails with the application's error box.
class UnavailableOfficeDeliveries : public OfficeDeliveries {
public:
    explicit UnavailableOfficeDeliveries(UserDialogs& dialogs);

    DeliveryResult DeliverToWord() override;
    DeliveryResult DeliverToExcel() override;

private:
    UserDialogs& m_dialogs;
};

}  // namespace velmora
