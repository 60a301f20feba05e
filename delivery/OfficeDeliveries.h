#pragma once

#include <string>

namespace velmora {

enum class DeliveryResult {
    Completed,     // delivered (or the target quietly refused the write)
    AttachFailed,  // the application could not be attached; its error box was shown
};

// The deliveries of result codes 1 (word processor) and 3 (spreadsheet) of
// the phrase given. An error raised while the application is being written
// to leaves the call after its closing steps.
class OfficeDeliveries {
public:
    virtual ~OfficeDeliveries() = default;
    virtual DeliveryResult DeliverToWord(const std::string& phrase) = 0;
    virtual DeliveryResult DeliverToExcel(const std::string& phrase) = 0;
};

}  // namespace velmora
