#include "SystemWindowServices.h"

#include "platform/window_services/null/NullWindowServices.h"

#if defined(_WIN32)
#include "platform/window_services/win32/Win32WindowServices.h"
#elif defined(VELMORA_HAVE_X11)
#include "platform/window_services/x11/X11WindowServices.h"
#endif

namespace velmora {

std::unique_ptr<WindowServices> CreateSystemWindowServices([[maybe_unused]] WindowSystem system)
{
#if defined(_WIN32)
    return std::make_unique<Win32WindowServices>();
#else
#ifdef VELMORA_HAVE_X11
    if (system == WindowSystem::X11)
        return std::make_unique<X11WindowServices>();
#endif
    return std::make_unique<NullWindowServices>();
#endif
}

bool X11ServerAnswers()
{
#if !defined(_WIN32) && defined(VELMORA_HAVE_X11)
    return X11WindowServices().HasDisplay();
#else
    return false;
#endif
}

}  // namespace velmora
