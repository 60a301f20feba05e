#pragma once

#include <windows.h>

namespace velmora::win32 {

// The application's own window, as the original's framework has one: a
// window of no size titled "Velmora" that owns the main window. An owned
// window has no task-bar button, so the button (and Alt+Tab) show this
// window and its title, while the main window's caption is "Orlinex
// Velmora". Minimising the main window minimises this window instead, which
// hides the main window; restoring it (the task-bar button, Alt+Tab) shows
// the main window again, and activating it activates the main window or the
// dialog open over it.
class ApplicationWindow {
public:
    // Made hidden: the "w" mode, which never shows the main window, shows no
    // task-bar button either.
    ApplicationWindow();
    ~ApplicationWindow();
    ApplicationWindow(const ApplicationWindow&) = delete;
    ApplicationWindow& operator=(const ApplicationWindow&) = delete;

    HWND Handle() const { return m_window; }
    void SetMainWindow(HWND mainWindow) { m_main = mainWindow; }

    // Shows the task-bar button; before the main window is shown.
    void Show();

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void HideMainWindow();
    void ShowMainWindow();
    void ActivateMainWindow();

    HWND m_window = nullptr;
    HWND m_main = nullptr;
    bool m_mainHidden = false;
};

}  // namespace velmora::win32
