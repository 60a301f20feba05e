/*
 * Runs the result dialog modally and turns the button that closed it into a result code. ShowModal
 * keeps the phrase in a DialogData on its stack and passes the address to DialogBoxParamW;
 * DialogProc stores it in DWLP_USER, where WM_DESTROY finds it again. ResultCodeOfButton is the
 * one mapping from control to code, used both to close the dialog and to tell its buttons from
 * other controls.
 */
#include "TForm1.h"

#include "ControlIds.h"
#include "DesignLayout.h"
#include "DialogLook.h"
#include "WideText.h"

#include <utility>

namespace velmora::win32 {
namespace {

constexpr int kButtons[] = {IDC_BITBTN1, IDC_BITBTN2, IDC_BITBTN4, IDC_BITBTN3};

struct DialogData {
    std::wstring phrase;
    HICON icons[3] = {};
    HWND toolTips = nullptr;
};

void SetUpDialog(HWND dialog, DialogData& data)
{
    LayOutFromTemplate(dialog, IDD_TFORM1);
    SetProgramIcons(dialog);
    // Only the position changes: SWP_NOSIZE makes the two zeros ignored, so the laid-out size
    // stays.
    SetWindowPos(dialog, nullptr, ScaledPixels(dialog, 405), ScaledPixels(dialog, 248), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetDlgItemTextW(dialog, IDC_MEMO1, data.phrase.c_str());

    const struct {
        int control;
        int icon;
        const wchar_t* hint;
    } pictures[] = {
        {IDC_BITBTN1, IDI_WORD, L"В Word"},
        {IDC_BITBTN2, IDI_EXCEL, L"В Excel"},
        {IDC_BITBTN4, IDI_CLIPBOARD, L"В буфер обмена"},
    };
    HWND tips = data.toolTips = CreateToolTips(dialog);
    for (int i = 0; i < 3; ++i) {
        HWND button = GetDlgItem(dialog, pictures[i].control);
        data.icons[i] = LoadProgramIcon(dialog, pictures[i].icon, 16);
        // The button does not take ownership of the icon, so the handle stays in data.icons for
        // ShowModal to destroy.
        SendMessageW(button, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(data.icons[i]));
        // The hint is also the button's name for screen readers and tests.
        SetWindowTextW(button, pictures[i].hint);
        AddToolTip(tips, button, pictures[i].hint);
    }
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        SetUpDialog(dialog, *reinterpret_cast<DialogData*>(lParam));
        // "В Word" has the focus and is the default button: Enter presses it.
        SendMessageW(dialog, DM_SETDEFID, IDC_BITBTN1, 0);
        SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, IDC_BITBTN1)), TRUE);
        return FALSE;  // the focus is set
    case WM_COMMAND:
        // The default button follows the focus among the buttons, as in
        // every Win32 dialog: Enter presses the focused one; elsewhere it
        // presses "В Word".
        if ((HIWORD(wParam) == BN_SETFOCUS || HIWORD(wParam) == BN_KILLFOCUS) &&
            ResultCodeOfButton(LOWORD(wParam)) != 0) {
            // When the focus moves from Excel to the clipboard button, the lost focus first
            // restores "В Word", then the gained focus sets the clipboard button; the last message
            // wins.
            SendMessageW(dialog, DM_SETDEFID, HIWORD(wParam) == BN_SETFOCUS ? LOWORD(wParam) : IDC_BITBTN1, 0);
            return TRUE;
        }
        if (HIWORD(wParam) == BN_CLICKED) {
            if (const int code = ResultCodeOfButton(LOWORD(wParam))) {
                EndDialog(dialog, code);
                return TRUE;
            }
        }
        break;
    case WM_SETCURSOR:
        return SetHandCursorOver(dialog, wParam, kButtons, 4);
    case WM_DESTROY:
        // The pointer is null if the dialog is destroyed before WM_INITDIALOG stored it.
        if (auto* data = reinterpret_cast<DialogData*>(GetWindowLongPtrW(dialog, DWLP_USER)); data && data->toolTips)
            DestroyWindow(std::exchange(data->toolTips, nullptr));
        break;
    }
    return FALSE;
}

}  // namespace

// 0 is reserved for "not a result button": a result code of 0 would leave its button unable to
// close the dialog.
int ResultCodeOfButton(int controlId)
{
    switch (controlId) {
    case IDC_BITBTN1:
        return kResultToWord;
    case IDC_BITBTN2:
        return kResultToExcel;
    case IDC_BITBTN4:
        return kResultToClipboard;
    case IDC_BITBTN3:  // also Esc and the close box
        return kResultCancel;
    default:
        return 0;
    }
}

int TForm1::ShowModal(const std::string& phrase)
{
    DialogData data;
    data.phrase = Widen(phrase);
    const INT_PTR code = DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_TFORM1), m_owner, DialogProc,
                                         reinterpret_cast<LPARAM>(&data));
    // The window is gone by now, so no button still draws these icons; entries that failed to load
    // are null.
    for (HICON icon : data.icons)
        if (icon)
            DestroyIcon(icon);
    // DialogBoxParamW gives 0 or -1 when the dialog cannot be shown, which counts as a cancel.
    return code > 0 ? static_cast<int>(code) : kResultCancel;
}

}  // namespace velmora::win32
