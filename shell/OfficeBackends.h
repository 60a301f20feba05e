#pragma once

#include "platform/ui/Clipboard.h"

namespace velmora {

// The office programs the link can attach to, registered in the running-object
// table for the life of the object: LibreOffice Writer and Calc where the
// program was built with the LibreOffice SDK, nothing otherwise.
class OfficeBackends {
public:
    explicit OfficeBackends(Clipboard& clipboard);
    ~OfficeBackends();
    OfficeBackends(const OfficeBackends&) = delete;
    OfficeBackends& operator=(const OfficeBackends&) = delete;
};

}  // namespace velmora
