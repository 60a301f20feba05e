/*
 * Gives the three conversion buttons the names by which the logic knows them, their tool tips and
 * their hand-shaped cursor, the last two through the DialogLook helpers.
 */
#include "ConversionButtons.h"

#include "ControlIds.h"
#include "DialogLook.h"

namespace velmora::win32 {
namespace {

constexpr int kConversionButtons[] = {IDC_BUTTON1, IDC_BUTTON2, IDC_BUTTON3};

}  // namespace

const char* ConversionButtonName(int controlId)
{
    switch (controlId) {
    case IDC_BUTTON1:
        return "Button1";
    case IDC_BUTTON2:
        return "Button2";
    case IDC_BUTTON3:
        return "Button3";
    default:
        // A null pointer, so the caller has to test the result before making a string of it.
        return nullptr;
    }
}

HWND CreateConversionButtonTips(HWND dialog)
{
    HWND tips = CreateToolTips(dialog);
    AddToolTip(tips, GetDlgItem(dialog, IDC_BUTTON1), L"Преобразовать число в слова ");
    AddToolTip(tips, GetDlgItem(dialog, IDC_BUTTON3), L"Цена");
    AddToolTip(tips, GetDlgItem(dialog, IDC_BUTTON2), L"Цена включая НДС");
    return tips;
}

bool SetHandCursorOverConversionButtons(HWND dialog, WPARAM wParam)
{
    // The count must stay equal to the length of kConversionButtons, since SetHandCursorOver
    // trusts it.
    return SetHandCursorOver(dialog, wParam, kConversionButtons, 3);
}

}  // namespace velmora::win32
