#include "SystemWindowServices.h"

#include "NullWindowServices.h"

#ifdef VELMORA_HAVE_X11
#include "X11WindowServices.h"
#endif

namespace velmora {

std::unique_ptr<WindowServices> CreateSystemWindowServices([[maybe_unused]] WindowSystem system)
{
#ifdef VELMORA_HAVE_X11
    if (system == WindowSystem::X11)
        return std::make_unique<X11WindowServices>();
#endif
    return std::make_unique<NullWindowServices>();
}

}  // namespace velmora
