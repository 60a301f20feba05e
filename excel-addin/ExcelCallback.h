#pragma once

#include "XllApi.h"

#include <initializer_list>

namespace velmora::xll {

// Calls Excel through the callback its own module exports (MdCallBack12);
// xlretFailed when the host has none.
int CallExcel(int function, XLOPER12* result, std::initializer_list<XLOPER12*> arguments);

}  // namespace velmora::xll
