#include "Win32WindowServices.h"

#include "platform/windows/win32/AnsiText.h"

#include <windows.h>

#include <vector>

namespace velmora {

namespace {

HWND ToHandle(WindowId window)
{
    return reinterpret_cast<HWND>(static_cast<uintptr_t>(window));
}

WindowId ToId(HWND window)
{
    return static_cast<WindowId>(reinterpret_cast<uintptr_t>(window));
}

}  // namespace

WindowId Win32WindowServices::NextWindowBelow(WindowId window)
{
    return ToId(GetWindow(ToHandle(window), GW_HWNDNEXT));
}

std::string Win32WindowServices::Caption(WindowId window, size_t maxChars)
{
    if (window == 0 || maxChars == 0)
        return {};
    std::vector<char> buffer(maxChars + 1, '\0');
    const int length = GetWindowTextA(ToHandle(window), buffer.data(), static_cast<int>(buffer.size()));
    if (length <= 0)
        return {};
    return AnsiToUtf8(std::string_view(buffer.data(), static_cast<size_t>(length)));
}

void Win32WindowServices::CloseAndWait(WindowId window)
{
    SendMessageA(ToHandle(window), WM_CLOSE, 0, 0);
}

void Win32WindowServices::SendKeyEvent(uint8_t virtualKey, KeyEventKind kind)
{
    keybd_event(virtualKey, 0, kind == KeyEventKind::Up ? KEYEVENTF_KEYUP : 0, 0);
}

void Win32WindowServices::Beep()
{
    MessageBeep(0);
}

}  // namespace velmora
