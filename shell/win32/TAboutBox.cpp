/*
 * Shows a modal dialog filled with the program's version strings and build constants. ShowAboutBox
 * collects the texts first and passes their address through DialogBoxParamW to AboutBoxProc, which
 * fills the controls once, in WM_INITDIALOG. The icon is loaded for each showing and belongs to
 * this code, which destroys it when the box goes.
 */
#include "TAboutBox.h"

#include "BuildInfo.h"
#include "ControlIds.h"
#include "DesignLayout.h"
#include "DialogLook.h"
#include "VersionInfo.h"
#include "WideText.h"

namespace velmora::win32 {
namespace {

// ProgramIcon: the program's 32 x 32 icon at the DPI of the box, in the
// place of the template; the control takes the icon's size.
void ShowProgramIcon(HWND dialog)
{
    HWND image = GetDlgItem(dialog, IDC_PROGRAMICON);
    HICON icon = LoadProgramIcon(dialog, IDI_VELMORA, 32);
    // STM_SETICON returns the icon it replaces, which the control does not free itself.
    if (HICON old = reinterpret_cast<HICON>(SendMessageW(image, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0)))
        DestroyIcon(old);
    const int size = ScaledPixels(dialog, 32);
    SetWindowPos(image, nullptr, 0, 0, size, size, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR CALLBACK AboutBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: {
        const auto& texts = *reinterpret_cast<const AboutTexts*>(lParam);
        LayOutFromTemplate(dialog, IDD_TABOUTBOX);
        ShowProgramIcon(dialog);
        SetProgramIcons(dialog);
        SetWindowTextUtf8(GetDlgItem(dialog, IDC_PRODUCTNAME), texts.productName);
        SetWindowTextUtf8(GetDlgItem(dialog, IDC_VERSION), texts.version);
        SetWindowTextUtf8(GetDlgItem(dialog, IDC_COPYRIGHT), texts.copyright);
        SetWindowTextUtf8(GetDlgItem(dialog, IDC_COMMENTS), texts.comments);
        return TRUE;
    }
    case WM_DESTROY:
        // Setting a null icon takes the current one out of the control, which still exists here
        // because a parent gets WM_DESTROY before its children are destroyed.
        if (HICON icon = reinterpret_cast<HICON>(SendDlgItemMessageW(dialog, IDC_PROGRAMICON, STM_SETICON, 0, 0)))
            DestroyIcon(icon);
        break;
    case WM_COMMAND:
        // Esc and the close box arrive as IDCANCEL from the dialog manager.
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

}  // namespace

AboutTexts ReadAboutTexts()
{
    AboutTexts texts;
    texts.productName = ProgramVersionString("ProductName");
    texts.version = "Версия " + ProgramVersionString("ProductVersion");
    texts.copyright = "Разработчик - " VELMORA_DEVELOPER;
    texts.comments = "Предложения и замечания прошу присылать по адресу: " VELMORA_CONTACT
                     ". Новые версии программы вы можете скачать на сайте " VELMORA_WEBSITE;
    return texts;
}

void ShowAboutBox(HWND owner)
{
    // A local is enough: DialogBoxParamW returns only after the box has closed, so the pointer
    // stays valid while AboutBoxProc uses it.
    const AboutTexts texts = ReadAboutTexts();
    DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_TABOUTBOX), owner, AboutBoxProc,
                    reinterpret_cast<LPARAM>(&texts));
}

}  // namespace velmora::win32
