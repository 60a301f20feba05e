#pragma once

// A model of the two Win32 text conversion calls, for building the Windows
// ANSI text code on Linux (with -fshort-wchar, so that wchar_t is UTF-16 as on
// Windows). The ANSI code page is Windows-1251, as under Russian settings.
// What it models of the calls: the size query with no output buffer, 0 for a
// buffer too small, MB_ERR_INVALID_CHARS, the default character and its flag
// for a character the code page lacks, and no used-default flag for UTF-8.

using UINT = unsigned int;
using DWORD = unsigned long;
using BOOL = int;
using WCHAR = wchar_t;

static_assert(sizeof(wchar_t) == 2, "build the model with -fshort-wchar");

inline constexpr UINT CP_ACP = 0;
inline constexpr UINT CP_UTF8 = 65001;
inline constexpr DWORD MB_PRECOMPOSED = 0x1;
inline constexpr DWORD MB_ERR_INVALID_CHARS = 0x8;
inline constexpr DWORD WC_NO_BEST_FIT_CHARS = 0x400;
inline constexpr BOOL FALSE = 0;
inline constexpr BOOL TRUE = 1;

int MultiByteToWideChar(UINT codePage, DWORD flags, const char* text, int size, wchar_t* out, int capacity);
int WideCharToMultiByte(UINT codePage, DWORD flags, const wchar_t* text, int size, char* out, int capacity,
                        const char* defaultChar, BOOL* usedDefault);
