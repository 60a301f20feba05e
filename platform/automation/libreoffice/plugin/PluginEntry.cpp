#include "LibreOfficePlugin.h"
#include "platform/automation/libreoffice/LibreOfficeBackends.h"

extern "C" {

__attribute__((visibility("default"))) void velmora_libreoffice_register(velmora::Clipboard* clipboard)
{
    velmora::libreoffice::RegisterLibreOfficeBackends(*clipboard);
}

__attribute__((visibility("default"))) void velmora_libreoffice_revoke()
{
    velmora::libreoffice::RevokeLibreOfficeBackends();
}
}
