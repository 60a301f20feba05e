#pragma once

#include "UnoBridge.h"

#include <functional>
#include <memory>
#include <string>

namespace velmora::libreoffice {

// The live UNO bridge of this process to the office the key names, made
// with connect when there is none or the one there broke. Every attachment
// to one office shares it: two UNO bridges of one process to one office fail
// each other's calls while one of them is being torn down.
std::shared_ptr<UnoBridge> SharedUnoBridge(const std::string& office,
                                           const std::function<std::shared_ptr<UnoBridge>()>& connect);

}  // namespace velmora::libreoffice
