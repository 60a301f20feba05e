#include "SharedUnoBridges.h"

#include <map>
#include <mutex>

namespace velmora::libreoffice {

namespace {

struct LiveBridges {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<UnoBridge>> byPath;
};

// Never destroyed, like the local UNO context: at exit the UNO runtime tears
// itself down, and a bridge released after that would crash.
LiveBridges& Bridges()
{
    static auto* bridges = new LiveBridges;
    return *bridges;
}

}  // namespace

std::shared_ptr<UnoBridge> SharedUnoBridge(const std::string& path,
                                           const std::function<std::shared_ptr<UnoBridge>()>& connect)
{
    LiveBridges& bridges = Bridges();
    const std::lock_guard lock(bridges.mutex);
    std::shared_ptr<UnoBridge>& bridge = bridges.byPath[path];
    if (bridge != nullptr && !bridge->Broken())
        return bridge;
    bridge = connect();
    if (bridge == nullptr)
        bridges.byPath.erase(path);
    return bridge;
}

}  // namespace velmora::libreoffice
