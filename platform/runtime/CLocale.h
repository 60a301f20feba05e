#pragma once

#include <locale.h>

namespace velmora {

// The "C" locale as an object, for the few libc calls that would otherwise
// follow the process's LC_NUMERIC.
locale_t CLocale();

}  // namespace velmora
