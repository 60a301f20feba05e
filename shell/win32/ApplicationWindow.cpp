#include "ApplicationWindow.h"

#include "DialogLook.h"
#include "WideText.h"
#include "Win32ErrorDisplay.h"

#include <stdexcept>

namespace velmora::win32 {
namespace {

constexpr wchar_t kClassName[] = L"VelmoraApplication";

void RegisterWindowClass(WNDPROC procedure)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kClassName;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    RegisterClassW(&windowClass);
}

}  // namespace

ApplicationWindow::ApplicationWindow()
{
    RegisterWindowClass(WindowProc);
    // At the middle of the screen, of no size and without a frame: nothing
    // of it is seen but its task-bar button (WS_EX_APPWINDOW), also where a
    // window manager would frame a captioned window of no size.
    m_window = CreateWindowExW(WS_EX_APPWINDOW, kClassName, Widen(kApplicationTitle).c_str(),
                               WS_POPUP | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                               GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr,
                               nullptr, GetModuleHandleW(nullptr), this);
    if (!m_window)
        throw std::runtime_error("Не удается создать окно приложения");
    SetProgramIcons(m_window);
}

ApplicationWindow::~ApplicationWindow()
{
    if (m_window)
        DestroyWindow(m_window);
}

void ApplicationWindow::Show()
{
    ShowWindow(m_window, SW_SHOWNOACTIVATE);
}

LRESULT CALLBACK ApplicationWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* self = static_cast<ApplicationWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        self->m_window = window;
    }
    auto* self = reinterpret_cast<ApplicationWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(window, message, wParam, lParam);
    return self->HandleMessage(message, wParam, lParam);
}

LRESULT ApplicationWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE:
        if (wParam == SIZE_MINIMIZED)
            HideMainWindow();
        else if (wParam == SIZE_RESTORED)
            ShowMainWindow();
        break;
    case WM_SETFOCUS:
        ActivateMainWindow();
        return 0;
    case WM_CLOSE:
        // The task-bar button's "Close" closes the main window, as its close
        // box does; not while a dialog is open over it.
        if (m_main && IsWindowEnabled(m_main))
            PostMessageW(m_main, WM_CLOSE, 0, 0);
        return 0;
    case WM_NCDESTROY:
        SetWindowLongPtrW(m_window, GWLP_USERDATA, 0);
        m_window = nullptr;
        break;
    }
    return DefWindowProcW(m_window, message, wParam, lParam);
}

void ApplicationWindow::HideMainWindow()
{
    if (m_main && IsWindowVisible(m_main)) {
        ShowWindow(m_main, SW_HIDE);
        m_mainHidden = true;
    }
}

void ApplicationWindow::ShowMainWindow()
{
    if (m_main && m_mainHidden) {
        m_mainHidden = false;
        ShowWindow(m_main, SW_SHOW);
        ActivateMainWindow();
    }
}

// The main window, or the dialog that was last active over it.
void ApplicationWindow::ActivateMainWindow()
{
    if (!m_main || !IsWindowVisible(m_main))
        return;
    HWND target = GetLastActivePopup(m_main);
    if (!target || !IsWindowVisible(target) || !IsWindowEnabled(target))
        target = m_main;
    SetForegroundWindow(target);
}

}  // namespace velmora::win32
