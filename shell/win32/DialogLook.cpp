/*
 * Gives the program's windows a common look: sizes and icons that follow the window's DPI, fonts
 * derived from the dialog's own, tool tips and the hand-shaped cursor. Most helpers stand alone
 * and keep no state; ProgramMessageBox sets a thread hook around the system's message box, and
 * that hook calls SetProgramIcons.
 */
#include "DialogLook.h"

#include "ControlIds.h"

#include <commctrl.h>

namespace velmora::win32 {

int ScaledPixels(HWND window, int designPixels)
{
    // Without a window, or when its DPI cannot be told, the design's 96 applies. At 144 DPI a
    // design size of 16 becomes 24.
    const UINT dpi = window ? GetDpiForWindow(window) : 96;
    return MulDiv(designPixels, static_cast<int>(dpi ? dpi : 96), 96);
}

HICON LoadProgramIcon(HWND window, int iconId, int designSize)
{
    const int size = ScaledPixels(window, designSize);
    return static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(iconId), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}

void SetProgramIcons(HWND window)
{
    const UINT windowDpi = window ? GetDpiForWindow(window) : 0;
    const UINT dpi = windowDpi ? windowDpi : 96;
    const struct {
        WPARAM kind;
        int width;
        int height;
    } icons[] = {{ICON_BIG, SM_CXICON, SM_CYICON}, {ICON_SMALL, SM_CXSMICON, SM_CYSMICON}};
    for (const auto& icon : icons) {
        // Shared: loaded once for all the dialogs shown during the run.
        HANDLE picture = LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_VELMORA), IMAGE_ICON,
                                    GetSystemMetricsForDpi(icon.width, dpi), GetSystemMetricsForDpi(icon.height, dpi),
                                    LR_SHARED);
        SendMessageW(window, WM_SETICON, icon.kind, reinterpret_cast<LPARAM>(picture));
    }
}

namespace {

// Gives the message box its icons as it is activated; the hook lives while
// MessageBoxW runs on this thread.
LRESULT CALLBACK IconForMessageBox(int code, WPARAM wParam, LPARAM lParam)
{
    // The hook sees every window activated on this thread, hence the test for the system's dialog
    // class. A box that already has a large icon is left alone, so later activations do not set it
    // again.
    if (code == HCBT_ACTIVATE) {
        const auto window = reinterpret_cast<HWND>(wParam);
        wchar_t className[16] = {};
        GetClassNameW(window, className, 16);
        if (lstrcmpW(className, L"#32770") == 0 && !SendMessageW(window, WM_GETICON, ICON_BIG, 0))
            SetProgramIcons(window);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

int ProgramMessageBox(HWND owner, const wchar_t* text, const wchar_t* caption, UINT flags)
{
    // Bound to the current thread, where the box will run. If the hook cannot be set, the box
    // still appears, just without the icons.
    HHOOK hook = SetWindowsHookExW(WH_CBT, IconForMessageBox, nullptr, GetCurrentThreadId());
    const int answer = MessageBoxW(owner, text, caption, flags);
    if (hook)
        UnhookWindowsHookEx(hook);
    return answer;
}

LOGFONTW DerivedLogFont(HWND dialog, bool bold, int points)
{
    LOGFONTW font{};
    const auto dialogFont = reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
    // WM_GETFONT answers null for a window that uses the system font; the stock GUI font stands in
    // then.
    GetObjectW(dialogFont ? static_cast<HGDIOBJ>(dialogFont) : GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    if (bold)
        font.lfWeight = FW_BOLD;
    // The sign of lfHeight survives the scaling: -12 at 10 points becomes -15.
    if (points > 0)
        font.lfHeight = MulDiv(font.lfHeight, points, 8);  // the dialog font has 8 points
    return font;
}

HFONT DerivedFont(HWND dialog, bool bold, int points)
{
    const LOGFONTW font = DerivedLogFont(dialog, bold, points);
    return CreateFontIndirectW(&font);
}

HWND CreateToolTips(HWND dialog)
{
    HWND tips = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, dialog, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    // The dialog is the owner only during creation.
    DetachFromOwner(tips);
    return tips;
}

void DetachFromOwner(HWND toolTips)
{
    // For a top-level window this index sets the owner, not a parent.
    if (toolTips)
        SetWindowLongPtrW(toolTips, GWLP_HWNDPARENT, 0);
}

void AddToolTip(HWND toolTips, HWND control, const wchar_t* text)
{
    if (!toolTips || !control)
        return;
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    // TTF_IDISHWND says that uId is a window handle. TTF_SUBCLASS lets the tool tip watch the
    // control's mouse messages itself, so the dialog need not relay them.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = GetParent(control);
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = const_cast<wchar_t*>(text);
    SendMessageW(toolTips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

bool SetHandCursorOver(HWND dialog, WPARAM wParam, const int* controlIds, int count)
{
    const auto under = reinterpret_cast<HWND>(wParam);
    for (int i = 0; i < count; ++i) {
        if (under == GetDlgItem(dialog, controlIds[i])) {
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            // A dialog procedure hands its answer over in DWLP_MSGRESULT, and it counts only if
            // the procedure itself returns TRUE. Otherwise default handling would set the cursor
            // again.
            SetWindowLongPtrW(dialog, DWLP_MSGRESULT, TRUE);
            return true;
        }
    }
    return false;
}

}  // namespace velmora::win32
