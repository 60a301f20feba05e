#pragma once

#include "delivery/Spreadsheet.h"
#include "delivery/WordProcessor.h"
#include "platform/clipboard/Clipboard.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The LibreOffice links as a plugin library, which the window program opens
// only when a link first attaches: a window that delivers nothing never
// loads the UNO libraries. The plugin takes the outgoing calls from the
// program that opens it (the program exports them), so both share one call
// runner.

// The plugin's file name, in the program's library folder.
inline constexpr const char* kLibreOfficePluginFile = "velmora-libreoffice.so";

// Its entry point (C linkage, looked up by this name).
inline constexpr const char* kLibreOfficePluginMakeLinks = "velmora_libreoffice_make_links";

extern "C" {
// Makes the Writer link (*wordProcessor) and the Calc link (*spreadsheet),
// which the caller owns and deletes through their virtual destructors; the
// plugin stays loaded while they live. windowProcesses gives the processes
// of the windows below the main window, front first, by which the links
// choose among several offices; chooseDocument asks the user where they do
// not tell. Both are copied; the clipboard must outlive the links.
using VelmoraLibreOfficeMakeLinks =
    void (*)(velmora::Clipboard* clipboard, const std::function<std::vector<uint64_t>()>* windowProcesses,
             const std::function<std::optional<std::size_t>(const std::vector<std::string>&)>* chooseDocument,
             velmora::WordProcessor** wordProcessor, velmora::Spreadsheet** spreadsheet);
}
