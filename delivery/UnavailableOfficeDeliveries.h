#pragma once

#include "delivery/OfficeDeliveries.h"
#include "platform/user_io/UserDialogs.h"

namespace velmora {

// The deliveries on a machine where neither office program runs: every
// attach fails with the application's error box.
class UnavailableOfficeDeliveries : public OfficeDeliveries {
public:
    explicit UnavailableOfficeDeliveries(UserDialogs& dialogs);

    DeliveryResult DeliverToWord(const std::string& phrase) override;
    DeliveryResult DeliverToExcel(const std::string& phrase) override;

private:
    UserDialogs& m_dialogs;
};

}  // namespace velmora
