#include "MainToolBar.h"

#include "ControlIds.h"
#include "DesignLayout.h"
#include "DialogLook.h"

#include <windowsx.h>

#include <utility>

namespace velmora::win32 {
namespace {

// The tool bar's place in dialog units, over the right of the tab row.
constexpr RECT kToolBarRect = {117, 4, 117 + 65, 4 + 20};
constexpr int kToolButtonWidth = 32;
constexpr int kToolButtonHeight = 24;
constexpr int kToolButtonCount = 3;

enum ToolImage { kOnTopOff = 0, kOnTopOn = 1, kVatRate = 2, kAboutImage = 3 };

const wchar_t* ToolButtonHint(UINT_PTR id)
{
    switch (id) {
    case IDC_SETNDS:
        return L"Установка НДС";
    case IDC_TOOLBUTTON1:
        return L"Поверх всех окон";
    case IDC_ABOUT:
        return L"О программе";
    default:
        return nullptr;
    }
}

}  // namespace

MainToolBar::~MainToolBar()
{
    if (m_imageList2)
        ImageList_Destroy(m_imageList2);
}

void MainToolBar::Create(HWND dialog, HWND before)
{
    // LoadPictures gives it its place.
    m_toolBar = CreateWindowExW(0, TOOLBARCLASSNAMEW, L"ToolBar1",
                                WS_CHILD | WS_VISIBLE | WS_TABSTOP | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_NORESIZE |
                                    CCS_NOPARENTALIGN | CCS_NODIVIDER,
                                0, 0, 0, 0, dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_TOOLBAR1)),
                                GetModuleHandleW(nullptr), nullptr);
    SendMessageW(m_toolBar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    LoadPictures(dialog);

    TBBUTTON buttons[3] = {};
    const struct {
        int id;
        int image;
        BYTE style;
    } toolButtons[] = {
        {IDC_SETNDS, kVatRate, BTNS_BUTTON},
        {IDC_TOOLBUTTON1, kOnTopOff, BTNS_CHECK},
        {IDC_ABOUT, kAboutImage, BTNS_BUTTON},
    };
    for (int i = 0; i < 3; ++i) {
        buttons[i].iBitmap = toolButtons[i].image;
        buttons[i].idCommand = toolButtons[i].id;
        buttons[i].fsState = TBSTATE_ENABLED;
        buttons[i].fsStyle = toolButtons[i].style;
        buttons[i].iString = -1;
    }
    SendMessageW(m_toolBar, TB_ADDBUTTONSW, 3, reinterpret_cast<LPARAM>(buttons));
    // The dialog's tab order is its children's order; the bar lies over the
    // page control's tab row and comes next after it.
    SetWindowPos(m_toolBar, before, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    TakeKeys();
}

// One tab stop for the bar, as in every Win32 dialog: Left and Right move
// from button to button (round from one end to the other), Home and End to
// the first and the last, Space and Enter press the button. The dialog
// manager would take the arrows for moving between the dialog's controls
// and Enter for its default button.
void MainToolBar::TakeKeys()
{
    SetWindowSubclass(m_toolBar, ToolBarProc, 2, reinterpret_cast<DWORD_PTR>(this));
}

int MainToolBar::KeyItem() const
{
    const auto hot = static_cast<int>(SendMessageW(m_toolBar, TB_GETHOTITEM, 0, 0));
    return hot >= 0 && hot < kToolButtonCount ? hot : m_keyItem;
}

void MainToolBar::SetKeyItem(int index)
{
    m_keyItem = index;
    SendMessageW(m_toolBar, TB_SETHOTITEM, static_cast<WPARAM>(index), 0);
}

// As a click: a check button changes its state first.
void MainToolBar::PressButton(int index)
{
    TBBUTTON button{};
    if (!SendMessageW(m_toolBar, TB_GETBUTTON, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&button)))
        return;
    if (button.fsStyle & BTNS_CHECK) {
        const bool down = SendMessageW(m_toolBar, TB_ISBUTTONCHECKED, static_cast<WPARAM>(button.idCommand), 0) != 0;
        SendMessageW(m_toolBar, TB_CHECKBUTTON, static_cast<WPARAM>(button.idCommand), MAKELPARAM(!down, 0));
    }
    SendMessageW(GetParent(m_toolBar), WM_COMMAND, MAKEWPARAM(button.idCommand, BN_CLICKED),
                 reinterpret_cast<LPARAM>(m_toolBar));
}

bool MainToolBar::IsUsable(int index) const
{
    TBBUTTON button{};
    return SendMessageW(m_toolBar, TB_GETBUTTON, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&button)) &&
           (button.fsState & TBSTATE_ENABLED) && !(button.fsState & TBSTATE_HIDDEN);
}

// The next usable button from index on in the direction (1 or -1), round
// from one end to the other; index itself when there is none.
int MainToolBar::Next(int index, int direction) const
{
    for (int step = 1; step < kToolButtonCount; ++step) {
        const int next = ((index + direction * step) % kToolButtonCount + kToolButtonCount) % kToolButtonCount;
        if (IsUsable(next))
            return next;
    }
    return index;
}

bool MainToolBar::OnKey(WPARAM key)
{
    const int index = KeyItem();
    switch (key) {
    case VK_LEFT:
        SetKeyItem(Next(index, -1));
        return true;
    case VK_RIGHT:
        SetKeyItem(Next(index, 1));
        return true;
    case VK_HOME:
        SetKeyItem(IsUsable(0) ? 0 : Next(0, 1));
        return true;
    case VK_END:
        SetKeyItem(IsUsable(kToolButtonCount - 1) ? kToolButtonCount - 1 : Next(kToolButtonCount - 1, -1));
        return true;
    case VK_SPACE:
    case VK_RETURN:
        SetKeyItem(index);
        if (IsUsable(index))
            PressButton(index);
        return true;
    default:
        return false;
    }
}

LRESULT CALLBACK MainToolBar::ToolBarProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                          DWORD_PTR self)
{
    auto* toolBar = reinterpret_cast<MainToolBar*>(self);
    switch (message) {
    case WM_GETDLGCODE: {
        LRESULT code = DefSubclassProc(control, message, wParam, lParam) | DLGC_WANTARROWS;
        const auto* key = reinterpret_cast<const MSG*>(lParam);
        if (key && key->message == WM_KEYDOWN && key->wParam == VK_RETURN)
            code |= DLGC_WANTMESSAGE;
        return code;
    }
    case WM_KEYDOWN:
        if (toolBar->OnKey(wParam))
            return 0;
        break;
    case WM_KEYUP:
        if (wParam == VK_SPACE || wParam == VK_RETURN)
            return 0;
        break;
    case WM_SETFOCUS: {
        // The bar's own handling makes its first button hot.
        const LRESULT result = DefSubclassProc(control, message, wParam, lParam);
        toolBar->SetKeyItem(toolBar->m_keyItem);
        return result;
    }
    case WM_KILLFOCUS: {
        const LRESULT result = DefSubclassProc(control, message, wParam, lParam);
        SendMessageW(control, TB_SETHOTITEM, static_cast<WPARAM>(-1), 0);
        return result;
    }
    case WM_NCDESTROY:
        RemoveWindowSubclass(control, ToolBarProc, 2);
        break;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

void MainToolBar::LoadPictures(HWND dialog)
{
    const int iconSize = ScaledPixels(dialog, 16);
    HIMAGELIST imageList2 = ImageList_Create(iconSize, iconSize, ILC_COLOR32 | ILC_MASK, 4, 0);
    // Each picture is loaded at the list's size and handed over as its
    // bitmaps: ImageList_AddIcon would load it from the resources once more.
    for (int icon : {IDI_PIN_UP, IDI_PIN_DOWN, IDI_VAT, IDI_ABOUT}) {
        HICON picture = LoadProgramIcon(dialog, icon, 16);
        ICONINFO bitmaps{};
        if (picture && GetIconInfo(picture, &bitmaps)) {
            ImageList_Add(imageList2, bitmaps.hbmColor, bitmaps.hbmMask);
            DeleteObject(bitmaps.hbmColor);
            DeleteObject(bitmaps.hbmMask);
        }
        if (picture)
            DestroyIcon(picture);
    }
    SendMessageW(m_toolBar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(imageList2));
    if (HIMAGELIST old = std::exchange(m_imageList2, imageList2))
        ImageList_Destroy(old);
    SendMessageW(m_toolBar, TB_SETBUTTONSIZE, 0,
                 MAKELPARAM(ScaledPixels(dialog, kToolButtonWidth), ScaledPixels(dialog, kToolButtonHeight)));

    const RECT place = DialogUnitsToPixels(dialog, kToolBarRect);
    SetWindowPos(m_toolBar, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainToolBar::DetachHints()
{
    DetachFromOwner(reinterpret_cast<HWND>(SendMessageW(m_toolBar, TB_GETTOOLTIPS, 0, 0)));
}

void MainToolBar::LetMouseThrough(HWND pageControl)
{
    SetWindowSubclass(pageControl, PageControlProc, 1, reinterpret_cast<DWORD_PTR>(this));
}

bool MainToolBar::AnswerHint(const NMHDR& header) const
{
    // The code first: asking the tool bar for its hint window makes one.
    if (header.code != TTN_GETDISPINFOW ||
        header.hwndFrom != reinterpret_cast<HWND>(SendMessageW(m_toolBar, TB_GETTOOLTIPS, 0, 0)))
        return false;
    auto& info = const_cast<NMTTDISPINFOW&>(reinterpret_cast<const NMTTDISPINFOW&>(header));
    if (const wchar_t* hint = ToolButtonHint(header.idFrom)) {
        info.lpszText = const_cast<wchar_t*>(hint);
        info.hinst = nullptr;
    }
    return true;
}

bool MainToolBar::IsOnTopDown() const
{
    return SendMessageW(m_toolBar, TB_ISBUTTONCHECKED, IDC_TOOLBUTTON1, 0) != 0;
}

void MainToolBar::ShowOnTopImage(int image)
{
    SendMessageW(m_toolBar, TB_CHANGEBITMAP, IDC_TOOLBUTTON1, MAKELPARAM(image, 0));
}

LRESULT CALLBACK MainToolBar::PageControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                              DWORD_PTR self)
{
    auto* toolBar = reinterpret_cast<MainToolBar*>(self);
    if (message == WM_NCHITTEST && toolBar->m_toolBar) {
        RECT place;
        GetWindowRect(toolBar->m_toolBar, &place);
        const POINT where{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (PtInRect(&place, where))
            return HTTRANSPARENT;
    }
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(control, PageControlProc, 1);
    return DefSubclassProc(control, message, wParam, lParam);
}

}  // namespace velmora::win32
