#pragma once

// The POSIX per-thread locale calls that the number tests' references use
// (newlocale, uselocale, freelocale, strtold_l), for the Windows build of those
// tests only: mingw-w64 has none of them. The stand-ins read and print with
// mingw-w64's own extended-precision strtold and printf, which follow the
// process locale, so they insist that the process is in the "C" locale the
// references ask for (a test that changes the locale puts "C" back).
// The program itself does not use them: see platform/runtime/CLocale.h.
#ifdef _WIN32

#include <locale.h>
#include <stdlib.h>
#include <string.h>

typedef _locale_t locale_t;

#ifndef LC_ALL_MASK
#define LC_ALL_MASK 0x3F
#endif

static inline void velmora_RequireCLocale(void)
{
    if (strcmp(localeconv()->decimal_point, ".") != 0)
        abort();
}

static inline locale_t newlocale(int, const char* name, locale_t)
{
    return _create_locale(LC_ALL, name);
}

static inline void freelocale(locale_t locale)
{
    _free_locale(locale);
}

static inline locale_t uselocale(locale_t locale)
{
    velmora_RequireCLocale();
    return locale;
}

static inline long double strtold_l(const char* text, char** end, locale_t)
{
    velmora_RequireCLocale();
    return strtold(text, end);
}

#endif
