#pragma once

#include "platform/ui/Clipboard.h"

// The LibreOffice backend as a plugin library, which the window program
// opens only when it first looks for a running office: a window that
// delivers nothing never loads the UNO libraries. The plugin takes the
// running-object table and the outgoing calls from the program that opens
// it (the program exports them), so both share one table.

// The plugin's file name, in the program's library folder.
inline constexpr const char* kLibreOfficePluginFile = "velmora-libreoffice.so";

// Its entry points (C linkage, looked up by these names).
inline constexpr const char* kLibreOfficePluginRegister = "velmora_libreoffice_register";
inline constexpr const char* kLibreOfficePluginRevoke = "velmora_libreoffice_revoke";

extern "C" {
// RegisterLibreOfficeBackends(*clipboard): Writer and Calc in the table.
using VelmoraLibreOfficeRegister = void (*)(velmora::Clipboard* clipboard);
// RevokeLibreOfficeBackends().
using VelmoraLibreOfficeRevoke = void (*)();
}
