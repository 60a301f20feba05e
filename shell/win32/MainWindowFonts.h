#pragma once

#include <windows.h>

namespace velmora::win32 {

// The main window's fonts, derived from its dialog font: bold for the tabs
// and the conversion buttons, 10 points for Label1; the amount fields'
// (9 points for Edit2) are text fields' fonts (TextFieldFont.h).
class MainWindowFonts {
public:
    MainWindowFonts() = default;
    ~MainWindowFonts();
    MainWindowFonts(const MainWindowFonts&) = delete;
    MainWindowFonts& operator=(const MainWindowFonts&) = delete;

    // Makes the fonts from the dialog's font and gives them to the controls;
    // again when the DPI changes.
    void Apply(HWND dialog);

private:
    HFONT m_boldFont = nullptr;
    HFONT m_labelFont = nullptr;
    HFONT m_edit1Font = nullptr;
    HFONT m_edit2Font = nullptr;
};

}  // namespace velmora::win32
