/*
 * Prints a double independently of the locale, then swaps the point for a comma.
 */
#include "CellAmountText.h"

#include <algorithm>
#include <charconv>

namespace velmora::office {

std::string CellAmountText(double value)
{
    // The shortest text of a double takes at most 24 characters, so to_chars cannot run out of
    // room.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    std::string amount(text, written.ptr);
    std::replace(amount.begin(), amount.end(), '.', ',');
    return amount;
}

}  // namespace velmora::office
