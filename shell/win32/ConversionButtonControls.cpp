/*
 * Ties the main window's three conversion buttons to their conversion modes, tool tips and
 * hand-shaped cursor, leaving the tool tip and cursor work to the DialogLook helpers.
 */
#include "ConversionButtonControls.h"

#include "ControlIds.h"
#include "DialogLook.h"

namespace velmora::win32 {
namespace {

constexpr int kConversionButtons[] = {IDC_BUTTON1, IDC_BUTTON2, IDC_BUTTON3};

}  // namespace

std::optional<ConversionMode> ConversionButtonMode(int controlId)
{
    switch (controlId) {
    case IDC_BUTTON1:
        return ConversionMode::AmountInWords;
    case IDC_BUTTON2:
        return ConversionMode::PriceWithVat;
    case IDC_BUTTON3:
        return ConversionMode::PriceWithoutVat;
    default:
        // Lets a caller pass in any control's identifier and tell from the empty result that no
        // conversion is meant.
        return std::nullopt;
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
    // The 3 is the length of kConversionButtons and must change along with it.
    return SetHandCursorOver(dialog, wParam, kConversionButtons, 3);
}

}  // namespace velmora::win32
