/*
 * Joins the office links to the desktop: the constructor stores a recipe for making them, and the
 * two accessors hand out what PluginOfficeLinks holds. When the recipe runs, it loads the plugin,
 * passes it the clipboard and two callbacks, and takes over the links it returns. One callback
 * lists the processes behind the windows below the main one, the other asks the user. A build
 * without the plugin folder stores an empty recipe instead.
 */
#include "OfficeBackends.h"

#include "PluginOfficeLinks.h"

#ifdef VELMORA_LIBREOFFICE_PLUGIN_FOLDER
#include "platform/office/libreoffice/plugin/LibreOfficePlugin.h"
#include "platform/posix/plugin/PluginLibrary.h"

#include <cstdio>
#endif

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

namespace {

// Enough for any desktop; it ends the walk should the stacking change under it.
constexpr int kMostWindows = 1000;

// Front to back, without top itself. A window whose process is unknown (0) is skipped, and a
// process with several windows appears once for each: owners 10, 0, 10 give {10, 10}.
[[maybe_unused]] std::vector<uint64_t> ProcessesOfWindowsBelow(WindowServices& windows, WindowId top)
{
    std::vector<uint64_t> processes;
    WindowId window = top;
    for (int i = 0; i < kMostWindows && (window = windows.NextWindowBelow(window)) != 0; ++i) {
        if (const uint64_t process = windows.ProcessOf(window))
            processes.push_back(process);
    }
    return processes;
}

#ifdef VELMORA_LIBREOFFICE_PLUGIN_FOLDER
// Opens the LibreOffice plugin and makes its links; a plugin that cannot be
// opened (or lacks its entry) gives none, and standard error says why.
PluginOfficeLinks::Links LinksOfThePlugin(
    Clipboard& clipboard, const std::function<std::vector<uint64_t>()>& front,
    const std::function<std::optional<std::size_t>(const std::vector<std::string>&)>& chooseDocument)
{
    // Kept loaded to the end of the process: the links' code is the plugin's.
    static PluginLibrary* library = new PluginLibrary(
        PluginLibrary::PathBesideProgram(VELMORA_LIBREOFFICE_PLUGIN_FOLDER, kLibreOfficePluginFile));
    // A library that did not open and one without the entry both end as a null pointer, so the one
    // check below covers both.
    auto makeLinks = reinterpret_cast<VelmoraLibreOfficeMakeLinks>(
        library->IsOpen() ? library->Symbol(kLibreOfficePluginMakeLinks) : nullptr);
    if (!makeLinks) {
        std::fprintf(stderr, "velmora: связь с LibreOffice не загружена: %s\n", library->Error().c_str());
        return {};
    }
    WordProcessor* wordProcessor = nullptr;
    Spreadsheet* spreadsheet = nullptr;
    // The two callbacks are the caller's temporaries, so their addresses hold only during this
    // call. A link the plugin does not fill in stays null.
    makeLinks(&clipboard, &front, &chooseDocument, &wordProcessor, &spreadsheet);
    // From here on the links are owned, and deleted, by this side.
    return {std::unique_ptr<WordProcessor>(wordProcessor), std::unique_ptr<Spreadsheet>(spreadsheet)};
}
#endif

}  // namespace

OfficeBackends::OfficeBackends([[maybe_unused]] Clipboard& clipboard, [[maybe_unused]] WindowServices& windows,
                               [[maybe_unused]] std::function<WindowId()> mainWindow,
                               [[maybe_unused]] UserDialogs& dialogs)
{
#ifdef VELMORA_LIBREOFFICE_PLUGIN_FOLDER
    // Nothing is loaded yet. The clipboard, the window services and the dialogs are captured by
    // reference and must outlive the links; mainWindow is moved in, as the parameter is gone by
    // the time this runs.
    m_links = std::make_unique<PluginOfficeLinks>(
        [&clipboard, &windows, mainWindow = std::move(mainWindow), &dialogs] {
            // The inner function keeps its own copy of mainWindow and asks it for the id at each
            // walk.
            return LinksOfThePlugin(
                clipboard, [&windows, mainWindow] { return ProcessesOfWindowsBelow(windows, mainWindow()); },
                [&dialogs](const std::vector<std::string>& titles) { return dialogs.ChooseDocument(titles); });
        });
#else
    m_links = std::make_unique<PluginOfficeLinks>(PluginOfficeLinks::MakeLinks());
#endif
}

OfficeBackends::~OfficeBackends() = default;

WordProcessor& OfficeBackends::WordProcessorLink()
{
    return m_links->WordProcessorLink();
}

Spreadsheet& OfficeBackends::SpreadsheetLink()
{
    return m_links->SpreadsheetLink();
}

}  // namespace velmora
