#include "OfficeBackends.h"

#include "PluginOfficeLinks.h"

#ifdef VELMORA_LIBREOFFICE_PLUGIN_FOLDER
#include "platform/automation/RunningObjectTable.h"
#include "platform/office/libreoffice/plugin/LibreOfficePlugin.h"
#include "platform/posix/plugin/PluginLibrary.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#endif

#include <cstdint>
#include <vector>

namespace velmora {

namespace {

// Enough for any desktop; it ends the walk should the stacking change under it.
constexpr int kMostWindows = 1000;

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

}  // namespace

#ifdef VELMORA_LIBREOFFICE_PLUGIN_FOLDER
namespace {

using automation::RunningObjectTable;
using WindowProcesses = std::function<std::vector<uint64_t>()>;
using ChooseDocument = std::function<std::optional<std::size_t>(const std::vector<std::string>&)>;

// The plugin, opened when the first lookup asks for an office program. Its
// registration replaces the providers that opened it; a plugin that cannot
// be opened leaves every lookup without an office, and says why once.
class LibreOfficePlugin {
public:
    LibreOfficePlugin(Clipboard& clipboard, WindowProcesses windowProcesses, ChooseDocument chooseDocument)
        : m_clipboard(clipboard),
          m_windowProcesses(std::move(windowProcesses)),
          m_chooseDocument(std::move(chooseDocument))
    {
    }

    void RegisterLoaders()
    {
        for (const automation::Guid* classId :
             {&automation::kWordApplicationClassId, &automation::kExcelApplicationClassId}) {
            RunningObjectTable::Instance().Register(*classId, [this, classId](auto& out) {
                if (!Load())
                    return automation::kUnavailable;
                return RunningObjectTable::Instance().GetActiveObject(*classId, out);
            });
        }
    }

    void Revoke()
    {
        if (m_revoke)
            m_revoke();
        RunningObjectTable::Instance().Revoke(automation::kWordApplicationClassId);
        RunningObjectTable::Instance().Revoke(automation::kExcelApplicationClassId);
    }

    // Makes the Writer and the Calc link; none when the plugin cannot be
    // opened.
    PluginOfficeLinks::Links MakeLinks()
    {
        auto makeLinks = reinterpret_cast<VelmoraLibreOfficeMakeLinks>(Symbol(kLibreOfficePluginMakeLinks));
        if (!makeLinks)
            return {};
        WordProcessor* wordProcessor = nullptr;
        Spreadsheet* spreadsheet = nullptr;
        makeLinks(&m_clipboard, &m_windowProcesses, &m_chooseDocument, &wordProcessor, &spreadsheet);
        return {std::unique_ptr<WordProcessor>(wordProcessor), std::unique_ptr<Spreadsheet>(spreadsheet)};
    }

private:
    bool Load()
    {
        if (m_revoke)
            return true;
        auto registerBackends = reinterpret_cast<VelmoraLibreOfficeRegister>(Symbol(kLibreOfficePluginRegister));
        auto revoke = reinterpret_cast<VelmoraLibreOfficeRevoke>(Symbol(kLibreOfficePluginRevoke));
        if (!registerBackends || !revoke) {
            RunningObjectTable::Instance().Revoke(automation::kWordApplicationClassId);
            RunningObjectTable::Instance().Revoke(automation::kExcelApplicationClassId);
            return false;
        }
        registerBackends(&m_clipboard, &m_windowProcesses, &m_chooseDocument);
        m_revoke = revoke;
        return true;
    }

    // The plugin's entry of that name, the plugin opened on the first ask;
    // null when it cannot be opened or lacks the entry, said once.
    void* Symbol(const char* name)
    {
        if (!m_library) {
            m_library = std::make_unique<PluginLibrary>(
                PluginLibrary::PathBesideProgram(VELMORA_LIBREOFFICE_PLUGIN_FOLDER, kLibreOfficePluginFile));
        }
        void* symbol = m_library->IsOpen() ? m_library->Symbol(name) : nullptr;
        if (!symbol && !m_toldWhy) {
            std::fprintf(stderr, "velmora: связь с LibreOffice не загружена: %s\n", m_library->Error().c_str());
            m_toldWhy = true;
        }
        return symbol;
    }

    Clipboard& m_clipboard;
    WindowProcesses m_windowProcesses;
    ChooseDocument m_chooseDocument;
    std::unique_ptr<PluginLibrary> m_library;
    bool m_toldWhy = false;
    VelmoraLibreOfficeRevoke m_revoke = nullptr;
};

std::unique_ptr<LibreOfficePlugin> g_plugin;

}  // namespace
#endif

OfficeBackends::OfficeBackends([[maybe_unused]] Clipboard& clipboard, [[maybe_unused]] WindowServices& windows,
                               [[maybe_unused]] std::function<WindowId()> mainWindow,
                               [[maybe_unused]] UserDialogs& dialogs)
{
#ifdef VELMORA_LIBREOFFICE_PLUGIN_FOLDER
    g_plugin = std::make_unique<LibreOfficePlugin>(
        clipboard,
        [&windows, mainWindow = std::move(mainWindow)] { return ProcessesOfWindowsBelow(windows, mainWindow()); },
        [&dialogs](const std::vector<std::string>& titles) { return dialogs.ChooseDocument(titles); });
    g_plugin->RegisterLoaders();
    m_links = std::make_unique<PluginOfficeLinks>([] { return g_plugin->MakeLinks(); });
#else
    m_links = std::make_unique<PluginOfficeLinks>(PluginOfficeLinks::MakeLinks());
#endif
}

OfficeBackends::~OfficeBackends()
{
    m_links.reset();
#ifdef VELMORA_LIBREOFFICE_PLUGIN_FOLDER
    g_plugin->Revoke();
    // The library stays loaded: objects it made may outlive the table's entries.
#endif
}

WordProcessor& OfficeBackends::WordProcessorLink()
{
    return m_links->WordProcessorLink();
}

Spreadsheet& OfficeBackends::SpreadsheetLink()
{
    return m_links->SpreadsheetLink();
}

}  // namespace velmora
