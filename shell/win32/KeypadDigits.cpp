#include "KeypadDigits.h"

namespace velmora::win32 {

bool TypeKeypadCharacter(HWND field, WPARAM key)
{
    wchar_t typed = 0;
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9)
        typed = static_cast<wchar_t>(L'0' + (key - VK_NUMPAD0));
    else if (key == VK_DECIMAL)
        typed = L',';
    else
        return false;
    // TranslateMessage posts the key's character before the key itself is
    // dispatched: it waits in the queue when there is one.
    MSG pending;
    if (PeekMessageW(&pending, field, WM_CHAR, WM_CHAR, PM_NOREMOVE))
        return false;
    SendMessageW(field, WM_CHAR, typed, 1);
    return true;
}

}  // namespace velmora::win32
