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

bool TakesAltEsc(HWND window)
{
    const LONG_PTR extended = GetWindowLongPtrW(window, GWL_EXSTYLE);
    return IsWindowVisible(window) && IsWindowEnabled(window) && GetWindow(window, GW_OWNER) == nullptr &&
           (extended & (WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE)) == 0;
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

WindowId Win32WindowServices::WindowBroughtForwardByAltEsc()
{
    HWND active = GetForegroundWindow();
    if (!active)
        return 0;
    // Bounded: the Z order may change while we walk it.
    int left = 4096;
    for (HWND window = GetWindow(active, GW_HWNDNEXT); window && left-- > 0;
         window = GetWindow(window, GW_HWNDNEXT)) {
        if (TakesAltEsc(window))
            return ToId(window);
    }
    return 0;
}

std::string Win32WindowServices::ClassName(WindowId window)
{
    if (window == 0)
        return {};
    char buffer[257] = {};
    const int length = GetClassNameA(ToHandle(window), buffer, static_cast<int>(sizeof buffer));
    if (length <= 0)
        return {};
    return AnsiToUtf8(std::string_view(buffer, static_cast<size_t>(length)));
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
