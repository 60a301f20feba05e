#pragma once

#include <string>

namespace velmora {

// A plugin library of the program, opened by its absolute path (never by a
// search path) and kept loaded to the end of the process.
class PluginLibrary {
public:
    // The file in the program's library folder: folderFromProgram taken
    // from the folder of the running executable (/proc/self/exe, links
    // resolved). Empty when the executable cannot be found.
    static std::string PathBesideProgram(const std::string& folderFromProgram, const std::string& file);

    // Opens the library with every symbol bound at once; on failure
    // IsOpen() is false and Error() says why.
    explicit PluginLibrary(const std::string& path);
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    bool IsOpen() const { return m_handle != nullptr; }
    const std::string& Error() const { return m_error; }
    // The entry point of that name, or null (Error() then says why).
    void* Symbol(const char* name);

private:
    void* m_handle = nullptr;
    std::string m_error;
};

}  // namespace velmora
