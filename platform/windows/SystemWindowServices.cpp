#include "SystemWindowServices.h"

#include "NullWindowServices.h"

#ifdef VELMORA_HAVE_X11
#include "X11WindowServices.h"
#endif

namespace velmora {

std::unique_ptr<WindowServices> CreateSystemWindowServices()
{
#ifdef VELMORA_HAVE_X11
    return std::make_unique<X11WindowServices>();
#else
    return std::make_unique<NullWindowServices>();
#endif
}

}  // namespace velmora
