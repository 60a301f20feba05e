#pragma once

#include "platform/clipboard/Clipboard.h"
#include "platform/office/libreoffice/OfficeEndpoint.h"
#include "platform/office/libreoffice/OfficeLinks.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora::testing {

// The Writer and the Calc link as the program has them, but looking where
// the endpoint says: the test's own pipe and offices.
libreoffice::OfficeLinks TestLinks(
    Clipboard& clipboard, libreoffice::OfficeEndpoint endpoint,
    std::function<std::vector<uint64_t>()> windowProcesses = {},
    std::function<std::optional<std::size_t>(const std::vector<std::string>& titles)> chooseDocument = {});

}  // namespace velmora::testing
