#pragma once

#include "XllApi.h"
#include "conversion/AmountFunction.h"

#include <optional>

namespace velmora::xll {

// One argument as Excel hands it to a function registered with type Q (values,
// references already read): a number, a text, left out, an empty cell, or a
// range of values. Nothing when the function must give #VALUE!: an error
// value, a range of more than one cell, or anything else that is no single
// value. An empty cell is 0, as the Calc function gets it.
std::optional<office::CellArgument> CellArgumentOf(const XLOPER12& value);

}  // namespace velmora::xll
