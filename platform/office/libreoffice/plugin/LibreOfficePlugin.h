#pragma once

#include "delivery/Spreadsheet.h"
#include "delivery/WordProcessor.h"
#include "platform/clipboard/Clipboard.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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
inline constexpr const char* kLibreOfficePluginMakeLinks = "velmora_libreoffice_make_links";

extern "C" {
// RegisterLibreOfficeBackends(*clipboard, *windowProcesses, *chooseDocument):
// Writer and Calc in the table; windowProcesses gives the processes of the
// windows below the main window, front first, by which the link chooses among
// several offices; chooseDocument asks the user where they do not tell.
using VelmoraLibreOfficeRegister =
    void (*)(velmora::Clipboard* clipboard, const std::function<std::vector<uint64_t>()>* windowProcesses,
             const std::function<std::optional<std::size_t>(const std::vector<std::string>&)>* chooseDocument);
// RevokeLibreOfficeBackends().
using VelmoraLibreOfficeRevoke = void (*)();
// Makes the Writer link (*wordProcessor) and the Calc link (*spreadsheet),
// which the caller owns and deletes; their arguments as for the register
// entry, copied. The plugin must stay loaded while they live.
using VelmoraLibreOfficeMakeLinks =
    void (*)(velmora::Clipboard* clipboard, const std::function<std::vector<uint64_t>()>* windowProcesses,
             const std::function<std::optional<std::size_t>(const std::vector<std::string>&)>* chooseDocument,
             velmora::WordProcessor** wordProcessor, velmora::Spreadsheet** spreadsheet);
}
