#include "LibreOfficePlugin.h"
#include "platform/office/libreoffice/LibreOfficeBackends.h"

extern "C" {

__attribute__((visibility("default"))) void velmora_libreoffice_register(
    velmora::Clipboard* clipboard, const std::function<std::vector<uint64_t>()>* windowProcesses,
    const std::function<std::optional<std::size_t>(const std::vector<std::string>&)>* chooseDocument)
{
    velmora::libreoffice::RegisterLibreOfficeBackends(*clipboard, *windowProcesses, *chooseDocument);
}

__attribute__((visibility("default"))) void velmora_libreoffice_revoke()
{
    velmora::libreoffice::RevokeLibreOfficeBackends();
}
}
