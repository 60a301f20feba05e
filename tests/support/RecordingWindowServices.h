#pragma once

#include "platform/windows/WindowServices.h"

#include <functional>
#include <string>
#include <vector>

namespace velmora {

// Window services over a list of windows in memory, top first, that record
// every request. For tests of the logic above the window system.
class RecordingWindowServices : public WindowServices {
public:
    struct Window {
        WindowId id;
        std::string caption;
    };
    struct KeyEvent {
        uint8_t virtualKey;
        KeyEventKind kind;
        bool operator==(const KeyEvent&) const = default;
    };

    // The windows from the top of the Z order down.
    explicit RecordingWindowServices(std::vector<Window> windows = {});

    WindowId NextWindowBelow(WindowId window) override;
    std::string Caption(WindowId window, size_t maxChars) override;
    void CloseAndWait(WindowId window) override;
    void SendKeyEvent(uint8_t virtualKey, KeyEventKind kind) override;
    void Beep() override;

    // A closed window leaves the list.
    std::vector<Window> windows;
    std::vector<WindowId> closed;
    std::vector<KeyEvent> keyEvents;
    std::vector<size_t> captionLimits;
    int beeps = 0;
    // Told of every close request and key event, to order them against
    // other recorded calls.
    std::function<void(const std::string&)> onEvent;

private:
    void Tell(const std::string& event);
};

}  // namespace velmora
