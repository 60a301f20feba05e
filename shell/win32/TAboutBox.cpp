#include "TAboutBox.h"

#include "BuildInfo.h"
#include "ControlIds.h"
#include "VersionInfo.h"
#include "WideText.h"

namespace velmora::win32 {
namespace {

INT_PTR CALLBACK AboutBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: {
        const auto& texts = *reinterpret_cast<const AboutTexts*>(lParam);
        SetWindowTextUtf8(GetDlgItem(dialog, IDC_PRODUCTNAME), texts.productName);
        SetWindowTextUtf8(GetDlgItem(dialog, IDC_VERSION), texts.version);
        SetWindowTextUtf8(GetDlgItem(dialog, IDC_COPYRIGHT), texts.copyright);
        SetWindowTextUtf8(GetDlgItem(dialog, IDC_COMMENTS), texts.comments);
        return TRUE;
    }
    case WM_COMMAND:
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
    const AboutTexts texts = ReadAboutTexts();
    DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_TABOUTBOX), owner, AboutBoxProc,
                    reinterpret_cast<LPARAM>(&texts));
}

}  // namespace velmora::win32
