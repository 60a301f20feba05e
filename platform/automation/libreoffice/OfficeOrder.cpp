/*
 * Sorts the offices by the first position of each one's pid in the front-to-back window list.
 */
#include "OfficeOrder.h"

#include <algorithm>

namespace velmora::libreoffice {

void PutInWindowOrder(std::vector<OfficeProcess>& offices, const std::vector<uint64_t>& windowProcesses)
{
    // An absent pid gets the list's size: with {7, 9}, pid 9 gives 1, pid 4 gives 2.
    auto place = [&windowProcesses](const OfficeProcess& office) {
        return std::find(windowProcesses.begin(), windowProcesses.end(), static_cast<uint64_t>(office.pid)) -
               windowProcesses.begin();
    };
    std::stable_sort(offices.begin(), offices.end(),
                     [&place](const OfficeProcess& a, const OfficeProcess& b) { return place(a) < place(b); });
}

}  // namespace velmora::libreoffice
