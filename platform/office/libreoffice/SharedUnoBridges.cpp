#include "SharedUnoBridges.h"

#include <cstdlib>
#include <map>
#include <mutex>

namespace velmora::libreoffice {

namespace {

struct LiveBridges {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<UnoBridge>> byOffice;
};

// Never destroyed, like the local UNO context: at exit the UNO runtime tears
// itself down, and a bridge released after that would crash.
LiveBridges& Bridges()
{
    static auto* bridges = new LiveBridges;
    return *bridges;
}

// A live bridge's threads go on at exit while the libraries of the UNO
// runtime are unloaded beneath them, and one that is reading a message of the
// office then (a release, say) crashes the process that has just ended its
// work. So the bridges are ended first: this runs before the runtime's own
// teardown, having been registered after it was set up. An exit in the
// middle of an attach leaves them as they are.
void EndEveryBridge()
{
    LiveBridges& bridges = Bridges();
    std::unique_lock lock(bridges.mutex, std::try_to_lock);
    if (!lock.owns_lock())
        return;
    for (auto& [office, bridge] : bridges.byOffice)
        bridge->Dispose();
}

void EndEveryBridgeAtExit()
{
    static const bool registered = std::atexit(EndEveryBridge) == 0;
    (void)registered;
}

}  // namespace

std::shared_ptr<UnoBridge> SharedUnoBridge(const std::string& office,
                                           const std::function<std::shared_ptr<UnoBridge>()>& connect)
{
    LiveBridges& bridges = Bridges();
    const std::lock_guard lock(bridges.mutex);
    std::shared_ptr<UnoBridge>& bridge = bridges.byOffice[office];
    if (bridge != nullptr && !bridge->Broken())
        return bridge;
    bridge = connect();
    if (bridge == nullptr) {
        bridges.byOffice.erase(office);
        return nullptr;
    }
    EndEveryBridgeAtExit();
    return bridge;
}

}  // namespace velmora::libreoffice
