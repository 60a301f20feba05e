#pragma once

#include "platform/window_services/WindowServices.h"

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
        uint64_t process = 0;
    };

    // The windows from the top of the Z order down.
    explicit RecordingWindowServices(std::vector<Window> windows = {});

    WindowId NextWindowBelow(WindowId window) override;
    std::string Caption(WindowId window, size_t maxChars) override;
    void CloseAndWait(WindowId window) override;
    void Beep() override;
    uint64_t ProcessOf(WindowId window) override;
    bool IsOpen(WindowId window) override;
    void Lower(WindowId window) override;
    void RequestClose(WindowId window) override;

    // A closed window leaves the list; a lowered one goes to its end.
    std::vector<Window> windows;
    std::vector<WindowId> closed;
    std::vector<WindowId> lowered;
    std::vector<WindowId> closeRequests;
    std::vector<size_t> captionLimits;
    int beeps = 0;
    // Told of every close request and lowering, to order them against
    // other recorded calls.
    std::function<void(const std::string&)> onEvent;

private:
    const Window* Find(WindowId window) const;
    void Tell(const std::string& event);
};

}  // namespace velmora
