#pragma once

#include "XllApi.h"

#include <string_view>

namespace velmora::xll {

// The values the add-in hands back to Excel. Each thread has its own, since
// Excel's multi-threaded recalculation calls the function on several threads
// at once and copies a result before the same thread calls again.

// A text in this thread's result, its characters in memory the add-in owns
// (xlbitDLLFree: Excel gives it back through xlAutoFree12). A text longer
// than an XLOPER12 holds gives #VALUE!.
XLOPER12* ReturnText(std::string_view utf8);

// An error value in this thread's result; nothing to free.
XLOPER12* ReturnError(int error);

// What xlAutoFree12 does with a value the add-in returned with xlbitDLLFree.
void FreeReturnedValue(XLOPER12* value);

// A counted UTF-16 string in newly allocated memory, freed with delete[].
XCHAR* NewCountedString(std::u16string_view text);

}  // namespace velmora::xll
