#include "Win32WindowServices.h"

#include "platform/window_services/win32/AnsiText.h"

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

HWND TopLevelOf(WindowId window)
{
    HWND handle = ToHandle(window);
    if (window == 0 || !IsWindow(handle))
        return nullptr;
    return GetAncestor(handle, GA_ROOT);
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

void Win32WindowServices::Beep()
{
    MessageBeep(0);
}

uint64_t Win32WindowServices::ProcessOf(WindowId window)
{
    if (window == 0)
        return 0;
    DWORD process = 0;
    if (GetWindowThreadProcessId(ToHandle(window), &process) == 0)
        return 0;
    return process;
}

bool Win32WindowServices::IsOpen(WindowId window)
{
    HWND topLevel = TopLevelOf(window);
    return topLevel && (IsWindowVisible(topLevel) || IsIconic(topLevel));
}

void Win32WindowServices::Lower(WindowId window)
{
    if (HWND topLevel = TopLevelOf(window))
        SetWindowPos(topLevel, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

void Win32WindowServices::RequestClose(WindowId window)
{
    if (HWND topLevel = TopLevelOf(window))
        PostMessageA(topLevel, WM_CLOSE, 0, 0);
}

}  // namespace velmora
