#include "OfficeBackends.h"

#ifdef VELMORA_LIBREOFFICE_PLUGIN_FOLDER
#include "PluginLibrary.h"
#include "platform/automation/RunningObjectTable.h"
#include "platform/office/libreoffice/plugin/LibreOfficePlugin.h"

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

private:
    bool Load()
    {
        if (m_revoke)
            return true;
        if (m_library)
            return false;
        m_library = std::make_unique<PluginLibrary>(
            PluginLibrary::PathBesideProgram(VELMORA_LIBREOFFICE_PLUGIN_FOLDER, kLibreOfficePluginFile));
        auto registerBackends = reinterpret_cast<VelmoraLibreOfficeRegister>(
            m_library->Symbol(kLibreOfficePluginRegister));
        auto revoke = reinterpret_cast<VelmoraLibreOfficeRevoke>(m_library->Symbol(kLibreOfficePluginRevoke));
        if (!registerBackends || !revoke) {
            std::fprintf(stderr, "velmora: связь с LibreOffice не загружена: %s\n", m_library->Error().c_str());
            RunningObjectTable::Instance().Revoke(automation::kWordApplicationClassId);
            RunningObjectTable::Instance().Revoke(automation::kExcelApplicationClassId);
            return false;
        }
        registerBackends(&m_clipboard, &m_windowProcesses, &m_chooseDocument);
        m_revoke = revoke;
        return true;
    }

    Clipboard& m_clipboard;
    WindowProcesses m_windowProcesses;
    ChooseDocument m_chooseDocument;
    std::unique_ptr<PluginLibrary> m_library;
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
#endif
}

OfficeBackends::~OfficeBackends()
{
#ifdef VELMORA_LIBREOFFICE_PLUGIN_FOLDER
    g_plugin->Revoke();
    // The library stays loaded: objects it made may outlive the table's entries.
#endif
}

}  // namespace velmora
