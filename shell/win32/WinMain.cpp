// velmora.exe, the window program on Windows: the program on the Win32
// front-end. The exit status is 0 on every path.
#include "ArgumentText.h"
#include "Win32FrontEnd.h"
#include "shell/RunProgram.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    velmora::win32::Win32FrontEnd frontEnd;
    velmora::RunProgram(frontEnd, velmora::win32::ArgumentsOfCommandLine(GetCommandLineW()));
    return 0;
}
