/*
 * Exports the C-linkage entry point that builds the office links and passes them out through two
 * raw pointers.
 */
#include "LibreOfficePlugin.h"
#include "platform/office/libreoffice/OfficeLinks.h"

extern "C" {

__attribute__((visibility("default"))) void velmora_libreoffice_make_links(
    velmora::Clipboard* clipboard, const std::function<std::vector<uint64_t>()>* windowProcesses,
    const std::function<std::optional<std::size_t>(const std::vector<std::string>&)>* chooseDocument,
    velmora::WordProcessor** wordProcessor, velmora::Spreadsheet** spreadsheet)
{
    // The links own both objects until release(); without it they would be deleted on return,
    // leaving the caller with dangling pointers.
    velmora::libreoffice::OfficeLinks links = velmora::libreoffice::MakeOfficeLinks(*clipboard, *windowProcesses,
                                                                                    *chooseDocument);
    *wordProcessor = links.wordProcessor.release();
    *spreadsheet = links.spreadsheet.release();
}
}
