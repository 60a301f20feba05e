#pragma once

#include "OfficeLink.h"

#include <functional>
#include <memory>
#include <string>

namespace velmora::libreoffice {

// The live link of this process to the office on the socket at path, made
// with connect when there is none or the one there broke. Every attachment
// to one office shares it: two UNO bridges of one process to one office fail
// each other's calls while one of them is being torn down.
std::shared_ptr<OfficeLink> SharedOfficeLink(const std::string& path,
                                             const std::function<std::shared_ptr<OfficeLink>()>& connect);

}  // namespace velmora::libreoffice
