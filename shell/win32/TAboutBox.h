#pragma once

#include <windows.h>

#include <string>

namespace velmora::win32 {

// The texts of the About box, from the program's version information and
// the contact details of the build.
struct AboutTexts {
    std::string productName;
    std::string version;
    std::string copyright;
    std::string comments;
};
AboutTexts ReadAboutTexts();

// The About box "О программе" of the dialog resource IDD_TABOUTBOX, shown
// modally; a new one each time, gone when it closes (OK, Enter, Esc, the
// close box).
void ShowAboutBox(HWND owner);

}  // namespace velmora::win32
