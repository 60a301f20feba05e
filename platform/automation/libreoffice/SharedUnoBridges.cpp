#include "SharedOfficeLinks.h"

#include <map>
#include <mutex>

namespace velmora::libreoffice {

namespace {

struct LiveLinks {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<OfficeLink>> byPath;
};

// Never destroyed, like the local UNO context: at exit the UNO runtime tears
// itself down, and a bridge released after that would crash.
LiveLinks& Links()
{
    static auto* links = new LiveLinks;
    return *links;
}

}  // namespace

std::shared_ptr<OfficeLink> SharedOfficeLink(const std::string& path,
                                             const std::function<std::shared_ptr<OfficeLink>()>& connect)
{
    LiveLinks& links = Links();
    const std::lock_guard lock(links.mutex);
    std::shared_ptr<OfficeLink>& link = links.byPath[path];
    if (link != nullptr && !link->Broken())
        return link;
    link = connect();
    if (link == nullptr)
        links.byPath.erase(path);
    return link;
}

}  // namespace velmora::libreoffice
