#pragma once

#include "platform/window_services/WindowServices.h"

#include <cstdint>
#include <vector>

namespace velmora::testing {

// The processes of the windows below top, front first, as the program hands
// them to the office link: an office among them shows X windows.
inline std::vector<uint64_t> ProcessesOfWindowsBelow(WindowServices& windows, WindowId top)
{
    std::vector<uint64_t> processes;
    for (WindowId window = windows.NextWindowBelow(top); window != 0; window = windows.NextWindowBelow(window)) {
        if (const uint64_t process = windows.ProcessOf(window))
            processes.push_back(process);
    }
    return processes;
}

}  // namespace velmora::testing
