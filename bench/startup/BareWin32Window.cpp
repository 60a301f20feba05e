// The yardstick for velmora.exe's start-up: a Win32 program that shows one
// window with one line of Cyrillic text and does nothing else. The window is
// sized to its text, so the font is loaded before the window maps, as a
// dialog's is.
#include <windows.h>

namespace {

constexpr wchar_t kClassName[] = L"VelmoraBareWindow";
constexpr wchar_t kText[] = L"Сумма прописью";
constexpr int kMargin = 24;

HFONT TextFont()
{
    // A stock object belongs to the system, so nothing here deletes it. Measuring and painting
    // both take the font from here, which keeps the window's size true to its text.
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

SIZE TextSize(HWND window)
{
    SIZE size{};
    HDC dc = GetDC(window);
    // The device context's own font is put back before release, as GDI expects.
    HGDIOBJ old = SelectObject(dc, TextFont());
    GetTextExtentPoint32W(dc, kText, lstrlenW(kText), &size);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return size;
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        HGDIOBJ old = SelectObject(dc, TextFont());
        // Lets the class background show behind the letters instead of an opaque box.
        SetBkMode(dc, TRANSPARENT);
        TextOutW(dc, kMargin, kMargin, kText, lstrlenW(kText));
        SelectObject(dc, old);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_DESTROY:
        // Makes GetMessageW return 0, which ends the loop in wWinMain.
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kClassName;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system colour given as a class brush must be its index plus one.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    RegisterClassW(&windowClass);

    constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW;
    // The style lacks WS_VISIBLE, so the window stays hidden until it has been measured and
    // resized.
    HWND window = CreateWindowExW(0, kClassName, L"Bare Win32 window", kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                                  CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
    if (!window)
        return 1;
    const SIZE text = TextSize(window);
    RECT frame{0, 0, text.cx + 2 * kMargin, text.cy + 2 * kMargin};
    // Grows the client rectangle by the borders and caption; left and top turn negative, hence the
    // subtractions below. The style must match the one the window was created with.
    AdjustWindowRectEx(&frame, kStyle, FALSE, 0);
    SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(window, SW_SHOWNORMAL);
    // Paints at once rather than when the message loop gets to WM_PAINT.
    UpdateWindow(window);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
