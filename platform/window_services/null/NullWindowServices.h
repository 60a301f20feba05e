#pragma once

#include "platform/window_services/WindowServices.h"

namespace velmora {

// No window system: the walk finds nothing, requests and keys go nowhere.
class NullWindowServices : public WindowServices {
public:
    WindowId NextWindowBelow(WindowId) override { return 0; }
    std::string Caption(WindowId, size_t) override { return {}; }
    void CloseAndWait(WindowId) override {}
    void SendKeyEvent(uint8_t, KeyEventKind) override {}
    void Beep() override {}
};

}  // namespace velmora
