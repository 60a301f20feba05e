/*
 * Registers the LibreOffice backends while the object lives and hands them a function that lists
 * the processes behind the windows below the main one. Built without LibreOffice, it does nothing.
 */
#include "OfficeBackends.h"

#ifdef VELMORA_HAVE_LIBREOFFICE
#include "platform/automation/libreoffice/LibreOfficeBackends.h"
#endif

#include <cstdint>
#include <vector>

namespace velmora {

namespace {

// Enough for any desktop; it ends the walk should the stacking change under it.
constexpr int kMostWindows = 1000;

// The nearest window's process comes first. Windows with process 0 are skipped, and a process with
// several windows is listed repeatedly.
[[maybe_unused]] std::vector<uint64_t> ProcessesOfWindowsBelow(WindowServices& windows, WindowId top)
{
    std::vector<uint64_t> processes;
    WindowId window = top;
    for (int i = 0; i < kMostWindows && (window = windows.NextWindowBelow(window)) != 0; ++i) {
        if (const uint64_t process = windows.ProcessOf(window))
            processes.push_back(process);
    }
    return processes;
}

}  // namespace

OfficeBackends::OfficeBackends([[maybe_unused]] Clipboard& clipboard, [[maybe_unused]] WindowServices& windows,
                               [[maybe_unused]] std::function<WindowId()> mainWindow)
{
#ifdef VELMORA_HAVE_LIBREOFFICE
    // The main window is asked for at each walk, but windows is held by reference and must outlive
    // the registration.
    libreoffice::RegisterLibreOfficeBackends(clipboard, [&windows, mainWindow = std::move(mainWindow)] {
        return ProcessesOfWindowsBelow(windows, mainWindow());
    });
#endif
}

OfficeBackends::~OfficeBackends()
{
#ifdef VELMORA_HAVE_LIBREOFFICE
    libreoffice::RevokeLibreOfficeBackends();
#endif
}

}  // namespace velmora
