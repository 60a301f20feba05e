/*
 * Exports two entry points that pass straight on to the backends, with C linkage for lookup by
 * plain name and default visibility to keep them exported.
 */
#include "LibreOfficePlugin.h"
#include "platform/automation/libreoffice/LibreOfficeBackends.h"

extern "C" {

__attribute__((visibility("default"))) void velmora_libreoffice_register(
    velmora::Clipboard* clipboard, const std::function<std::vector<uint64_t>()>* windowProcesses)
{
    velmora::libreoffice::RegisterLibreOfficeBackends(*clipboard, *windowProcesses);
}

__attribute__((visibility("default"))) void velmora_libreoffice_revoke()
{
    velmora::libreoffice::RevokeLibreOfficeBackends();
}
}
