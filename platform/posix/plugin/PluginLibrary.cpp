/*
 * Finds, opens and searches a shared library, keeping the reason for the latest failure in
 * m_error.
 */
#include "PluginLibrary.h"

#include <dlfcn.h>
#include <filesystem>
#include <system_error>

namespace velmora {

std::string PluginLibrary::PathBesideProgram(const std::string& folderFromProgram, const std::string& file)
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe", error);
    if (error || !program.is_absolute())
        return {};
    // With the program in /opt/app/bin, "../lib" and "x.so" give /opt/app/lib/x.so.
    return (program.parent_path() / folderFromProgram / file).lexically_normal().string();
}

PluginLibrary::PluginLibrary(const std::string& path)
{
    if (path.empty() || path.front() != '/') {
        m_error = "no absolute path to the library";
        return;
    }
    m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) {
        const char* why = dlerror();
        m_error = why ? why : path;
    }
}

void* PluginLibrary::Symbol(const char* name)
{
    if (!m_handle)
        return nullptr;
    // Clears an older error, so that the dlerror() below speaks of this lookup alone.
    dlerror();
    void* symbol = dlsym(m_handle, name);
    if (!symbol) {
        const char* why = dlerror();
        // A symbol whose address is null leaves no dlerror() text; the name stands in for it.
        m_error = why ? why : name;
    }
    return symbol;
}

}  // namespace velmora
