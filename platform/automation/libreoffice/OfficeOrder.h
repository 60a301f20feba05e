#pragma once

#include "RunningOffice.h"

#include <cstdint>
#include <vector>

namespace velmora::libreoffice {

// Puts the offices in the order of their windows: an office that owns a
// window nearer the front (windowProcesses holds the windows' processes,
// front to back) comes first, since it is the one the user is in or worked
// in last; offices without a window there keep their order, after those.
void PutInWindowOrder(std::vector<OfficeProcess>& offices, const std::vector<uint64_t>& windowProcesses);

}  // namespace velmora::libreoffice
