#include "OfficeBackends.h"

#ifdef VELMORA_HAVE_LIBREOFFICE
#include "platform/automation/libreoffice/LibreOfficeBackends.h"
#endif

namespace velmora {

OfficeBackends::OfficeBackends([[maybe_unused]] Clipboard& clipboard)
{
#ifdef VELMORA_HAVE_LIBREOFFICE
    libreoffice::RegisterLibreOfficeBackends(clipboard);
#endif
}

OfficeBackends::~OfficeBackends()
{
#ifdef VELMORA_HAVE_LIBREOFFICE
    libreoffice::RevokeLibreOfficeBackends();
#endif
}

}  // namespace velmora
