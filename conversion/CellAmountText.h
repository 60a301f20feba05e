#pragma once

#include <string>

namespace velmora::office {

// The amount text of a number cell: the shortest decimal text that reads back
// as the same double, with the decimal comma ("1234,5", "0,1", "1e+20").
std::string CellAmountText(double value);

}  // namespace velmora::office
