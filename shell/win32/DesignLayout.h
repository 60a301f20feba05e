#pragma once

#include <windows.h>

namespace velmora::win32 {

// The forms were laid out in 8-point MS Sans Serif, whose dialog base units
// are 6 x 13 pixels at 96 DPI. A dialog font with smaller base units (Wine's
// Tahoma has 6 x 12) would shrink a form below its design size, so the
// controls and the client area are placed from their dialog units anew with
// base units never below the design's at the window's DPI: at 96 DPI the
// forms have their design size in pixels, at higher DPIs they grow with it,
// and with a larger dialog font they grow with the font.

// The dialog units of the template in pixels of the dialog, edge by edge.
RECT DialogUnitsToPixels(HWND dialog, RECT dialogUnits);

// Places every control of the dialog's template (DIALOGEX) and sizes the
// client area as DialogUnitsToPixels gives them. A DS_CENTER dialog keeps
// its centre. False when the template cannot be read; the dialog manager's
// layout stays then.
bool LayOutFromTemplate(HWND dialog, int templateId);

}  // namespace velmora::win32
