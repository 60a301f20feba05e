#pragma once

// mingw-w64 has no POSIX per-thread locales (locale_t, newlocale, uselocale,
// strtold_l). Nothing below the window calls setlocale, so the C run time of a
// Windows process stays in the "C" locale those calls ask for: the stand-ins
// keep it and read numbers with the C run time's own long double reader.
#ifdef _WIN32

#include <locale.h>
#include <stdlib.h>

typedef _locale_t locale_t;

#ifndef LC_ALL_MASK
#define LC_ALL_MASK 0x3F
#endif

static inline locale_t newlocale(int, const char* name, locale_t)
{
    return _create_locale(LC_ALL, name);
}

static inline locale_t uselocale(locale_t locale)
{
    return locale;
}

static inline long double strtold_l(const char* text, char** end, locale_t)
{
    return strtold(text, end);
}

#endif
