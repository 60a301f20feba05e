#pragma once

#include "delivery/OfficeDeliveries.h"

#include <cstddef>

#include "delivery/office/OfficeMessages.h"  // after <cstddef>: it uses size_t
#include "platform/user_io/UserDialogs.h"

namespace velmora {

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
