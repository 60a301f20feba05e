#pragma once

#include <windows.h>

namespace velmora::win32 {

// The font of a field that shows what the user typed, pasted or selected in
// Word: the dialog's font at the point size (0 keeps its size). Under Wine
// its typeface is DejaVu Sans, or Noto Sans, where one of them is installed.
// Wine's text layout (8.0 and older) reads before the start of a line's
// glyphs when a run of one script begins with a glyph that the font's
// mark-to-mark positioning takes for a mark, and the program ends with a
// page fault; with Liberation Sans, which fontconfig gives for Tahoma and
// MS Sans Serif where Wine's own fonts are not installed, a Cyrillic run
// beginning with "д", "е", "ж" or "з" does so. Both typefaces are laid out
// soundly for every character of the ANSI code page. The caller deletes the
// font.
HFONT CreateTextFieldFont(HWND dialog, int points);

}  // namespace velmora::win32
