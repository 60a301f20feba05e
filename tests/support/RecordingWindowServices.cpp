#include "RecordingWindowServices.h"

#include <algorithm>

namespace velmora {

RecordingWindowServices::RecordingWindowServices(std::vector<Window> windowsTopFirst)
    : windows(std::move(windowsTopFirst))
{
}

WindowId RecordingWindowServices::NextWindowBelow(WindowId window)
{
    auto found = std::find_if(windows.begin(), windows.end(), [window](const Window& w) { return w.id == window; });
    if (found == windows.end() || std::next(found) == windows.end())
        return 0;
    return std::next(found)->id;
}

std::string RecordingWindowServices::Caption(WindowId window, size_t maxChars)
{
    captionLimits.push_back(maxChars);
    for (const Window& w : windows) {
        if (w.id == window)
            return w.caption.substr(0, maxChars);
    }
    return {};
}

void RecordingWindowServices::CloseAndWait(WindowId window)
{
    closed.push_back(window);
    std::erase_if(windows, [window](const Window& w) { return w.id == window; });
    Tell("close " + std::to_string(window));
}

void RecordingWindowServices::Beep()
{
    ++beeps;
}

uint64_t RecordingWindowServices::ProcessOf(WindowId window)
{
    const Window* found = Find(window);
    return found ? found->process : 0;
}

bool RecordingWindowServices::IsOpen(WindowId window)
{
    return Find(window) != nullptr;
}

void RecordingWindowServices::Lower(WindowId window)
{
    lowered.push_back(window);
    auto found = std::find_if(windows.begin(), windows.end(), [window](const Window& w) { return w.id == window; });
    if (found != windows.end())
        std::rotate(found, std::next(found), windows.end());
    Tell("lower " + std::to_string(window));
}

void RecordingWindowServices::RequestClose(WindowId window)
{
    closeRequests.push_back(window);
    std::erase_if(windows, [window](const Window& w) { return w.id == window; });
    Tell("request close " + std::to_string(window));
}

const RecordingWindowServices::Window* RecordingWindowServices::Find(WindowId window) const
{
    auto found = std::find_if(windows.begin(), windows.end(), [window](const Window& w) { return w.id == window; });
    return found == windows.end() ? nullptr : &*found;
}

void RecordingWindowServices::Tell(const std::string& event)
{
    if (onEvent)
        onEvent(event);
}

}  // namespace velmora
