/*
 * Sets up the two tabs of a page control and switches between two groups of the dialog's controls
 * by showing one and hiding the other.
 */
#include "MainWindowPages.h"

#include "ControlIds.h"

#include <commctrl.h>

namespace velmora::win32 {
namespace {

constexpr int kPage1Controls[] = {IDC_EDIT1, IDC_BUTTON1};
constexpr int kPage2Controls[] = {IDC_LABEL1, IDC_EDIT2, IDC_BUTTON3, IDC_BUTTON2};

}  // namespace

void AddPageTabs(HWND pageControl)
{
    const wchar_t* titles[] = {L"Кратко", L"Полностью"};
    for (int i = 0; i < kMainWindowPageCount; ++i) {
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<wchar_t*>(titles[i]);
        SendMessageW(pageControl, TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
    }
    // TCM_SETCURSEL sends no TCN_SELCHANGE, so the caller has to call ShowPageControls itself for
    // the same page.
    SendMessageW(pageControl, TCM_SETCURSEL, kInitialPage, 0);
}

void ShowPageControls(HWND dialog, int index)
{
    for (int id : kPage1Controls)
        ShowWindow(GetDlgItem(dialog, id), index == 0 ? SW_SHOW : SW_HIDE);
    for (int id : kPage2Controls)
        ShowWindow(GetDlgItem(dialog, id), index == 1 ? SW_SHOW : SW_HIDE);
    const int defaultButton = index == 0 ? IDC_BUTTON1 : IDC_BUTTON3;
    const int otherButton = index == 0 ? IDC_BUTTON3 : IDC_BUTTON1;
    // The other button goes back to the plain style, so that it does not keep the default frame
    // for when its page is shown again.
    SendMessageW(GetDlgItem(dialog, otherButton), BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    SendMessageW(dialog, DM_SETDEFID, defaultButton, 0);
}

}  // namespace velmora::win32
