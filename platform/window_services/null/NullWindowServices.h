#pragma once

#include "platform/window_services/WindowServices.h"

namespace velmora {

// No window system: the walk finds nothing, requests go nowhere.
class NullWindowServices : public WindowServices {
public:
    WindowId NextWindowBelow(WindowId) override { return 0; }
    std::string Caption(WindowId, size_t) override { return {}; }
    void CloseAndWait(WindowId) override {}
    void Beep() override {}
};

}  // namespace velmora
