#include "TFMain.h"

#include "ControlIds.h"
#include "DesignLayout.h"
#include "DialogLook.h"
#include "TAboutBox.h"
#include "WideText.h"
#include "Win32ErrorDisplay.h"
#include "platform/automation/OutgoingCalls.h"

#include <commctrl.h>
#include <windowsx.h>

#include <cstdio>
#include <stdexcept>
#include <utility>

namespace velmora::win32 {
namespace {

constexpr int kPage1Controls[] = {IDC_EDIT1, IDC_BUTTON1};
constexpr int kPage2Controls[] = {IDC_LABEL1, IDC_EDIT2, IDC_BUTTON3, IDC_BUTTON2};
constexpr int kConversionButtons[] = {IDC_BUTTON1, IDC_BUTTON2, IDC_BUTTON3};
constexpr int kInitialPage = 1;  // "Полностью"
constexpr int kPageCount = 2;

// The tool bar's place in dialog units, over the right of the tab row.
constexpr RECT kToolBarRect = {117, 4, 117 + 65, 4 + 20};
constexpr int kToolButtonWidth = 32;
constexpr int kToolButtonHeight = 24;

enum ToolImage { kOnTopOff = 0, kOnTopOn = 1, kVatRate = 2, kAboutImage = 3 };

// Posted after a change of the screen's DPI, once the dialog manager has rescaled the dialog.
constexpr UINT kDpiAppliedMessage = WM_APP + 1;

const char* ButtonName(int id)
{
    switch (id) {
    case IDC_BUTTON1:
        return "Button1";
    case IDC_BUTTON2:
        return "Button2";
    case IDC_BUTTON3:
        return "Button3";
    default:
        return nullptr;
    }
}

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

bool IsCtrlDown()
{
    return GetKeyState(VK_CONTROL) < 0;
}

// The window's own keys, which the key filter leaves alone: Enter, Tab and
// Esc (the dialog's), and control characters typed with Ctrl (the fields'
// shortcuts for copy, cut, paste and undo).
bool IsWindowKey(wchar_t typed)
{
    return typed == L'\r' || typed == L'\n' || typed == L'\t' || typed == 0x1B || (typed < 0x20 && IsCtrlDown());
}

struct MenuItem {
    int id;
    const wchar_t* caption;
    int image;
};
constexpr MenuItem kPopupMenu1[] = {
    {IDM_MCOPY, L"&Копировать\tCtrl+C", 0},
    {IDM_MCUT, L"&Вырезать\tCtrl+X", 1},
    {IDM_MPASTE, L"Вст&авить\tCtrl+V", 2},
    {IDM_MUNDO, L"&Отменить\tCtrl+Z", 3},
};

}  // namespace

TFMain::TFMain(UMainState& state, UserDialogs& dialogs, Clipboard& clipboard, HWND owner)
    : m_logic(*this, state, dialogs, clipboard)
{
    m_window = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_TFMAIN), owner, DialogProc,
                                  reinterpret_cast<LPARAM>(this));
    if (!m_window)
        throw std::runtime_error("Не удается создать главное окно");
    m_logic.FormCreate();
}

TFMain::~TFMain()
{
    if (m_window)
        DestroyWindow(m_window);
    for (HICON icon : m_imageList1)
        if (icon)
            DestroyIcon(icon);
    if (m_imageList2)
        ImageList_Destroy(m_imageList2);
    for (HFONT font : {m_boldFont, m_labelFont, m_edit2Font})
        if (font)
            DeleteObject(font);
}

void TFMain::Show()
{
    ShowWindow(m_window, SW_SHOWNORMAL);
    UpdateWindow(m_window);
}

bool TFMain::TranslateDialogMessage(MSG& message)
{
    if (!m_window)
        return false;
    if (IsPageSwitchKey(message) && (message.hwnd == m_window || IsChild(m_window, message.hwnd))) {
        RunHandler([&] { SelectPage(NextPage(GetKeyState(VK_SHIFT) < 0 ? -1 : 1)); });
        return true;
    }
    if (const int step = TabArrowStep(message); step != 0 && message.hwnd == Control(IDC_PAGECONTROL1)) {
        const int current = static_cast<int>(SendMessageW(message.hwnd, TCM_GETCURSEL, 0, 0));
        if (current + step >= 0 && current + step < kPageCount)
            RunHandler([&] { SelectPage(current + step); });
        return true;
    }
    return IsDialogMessageW(m_window, &message) != FALSE;
}

INT_PTR CALLBACK TFMain::DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        auto* self = reinterpret_cast<TFMain*>(lParam);
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        self->m_window = dialog;
        RunHandler([self] { self->SetUpWindow(); });
        return FALSE;  // the focus is set
    }
    auto* self = reinterpret_cast<TFMain*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (!self)
        return FALSE;
    INT_PTR result = FALSE;
    RunHandler([&] { result = self->HandleMessage(message, wParam, lParam); });
    return result;
}

INT_PTR TFMain::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam));
        return TRUE;
    case WM_NOTIFY:
        return OnNotify(*reinterpret_cast<const NMHDR*>(lParam));
    case WM_SETCURSOR:
        return SetHandCursorOver(m_window, wParam, kConversionButtons, 3);
    case WM_MEASUREITEM: {
        auto& item = *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        if (item.CtlType != ODT_MENU)
            return FALSE;
        item.itemWidth = static_cast<UINT>(ScaledPixels(m_window, 16));
        item.itemHeight = item.itemWidth;
        return TRUE;
    }
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (item.CtlType != ODT_MENU || item.itemData >= 4)
            return FALSE;
        const int size = ScaledPixels(m_window, 16);
        DrawIconEx(item.hDC, item.rcItem.left, item.rcItem.top + (item.rcItem.bottom - item.rcItem.top - size) / 2,
                   m_imageList1[item.itemData], size, size, 0, nullptr, DI_NORMAL);
        return TRUE;
    }
    case WM_SYSCOMMAND:
        // The application's window minimises in our place and hides us.
        if ((wParam & 0xFFF0) == SC_MINIMIZE) {
            if (HWND owner = GetWindow(m_window, GW_OWNER)) {
                ShowWindow(owner, SW_MINIMIZE);
                SetWindowLongPtrW(m_window, DWLP_MSGRESULT, 0);
                return TRUE;
            }
        }
        return FALSE;
    case WM_DPICHANGED:
        // The dialog manager rescales the dialog, its font and the controls
        // of the template; the fonts and pictures made here follow once it
        // has done so.
        PostMessageW(m_window, kDpiAppliedMessage, 0, 0);
        return FALSE;
    case kDpiAppliedMessage:
        LayOutFromTemplate(m_window, IDD_TFMAIN);
        SetUpFonts();
        LoadPictures();
        return TRUE;
    case WM_CLOSE:
        // The settings are written whatever happens there; the window closes
        // after, and so does the program. The quit is asked for here, not
        // when the window is destroyed: a window destroyed on the way out of
        // a failed start-up must not end the error box shown after it.
        RunHandler([this] { m_logic.FormClose(); });
        DestroyWindow(m_window);
        PostQuitMessage(0);
        return TRUE;
    case WM_DESTROY:
        if (m_toolTips)
            DestroyWindow(std::exchange(m_toolTips, nullptr));
        return TRUE;
    case WM_NCDESTROY:
        SetWindowLongPtrW(m_window, DWLP_USER, 0);
        m_window = nullptr;
        m_toolBar = nullptr;
        return FALSE;
    }
    return FALSE;
}

void TFMain::SetUpWindow()
{
    LayOutFromTemplate(m_window, IDD_TFMAIN);
    SetWindowPos(m_window, nullptr, ScaledPixels(m_window, 346), ScaledPixels(m_window, 241), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetProgramIcons(m_window);
    SetUpFonts();
    SetUpPages();
    SetUpToolBar();
    SetUpToolTips();
    SetUpAmountField(Control(IDC_EDIT1));
    SetUpAmountField(Control(IDC_EDIT2));
    ShowPage(kInitialPage);
    SendMessageW(m_window, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Control(IDC_EDIT2)), TRUE);
}

// The fonts derived from the dialog font, made anew when the DPI changes.
void TFMain::SetUpFonts()
{
    const HFONT oldFonts[] = {std::exchange(m_boldFont, DerivedFont(m_window, true, 0)),
                              std::exchange(m_labelFont, DerivedFont(m_window, false, 10)),
                              std::exchange(m_edit2Font, DerivedFont(m_window, false, 9))};
    for (int id : {IDC_PAGECONTROL1, IDC_BUTTON1, IDC_BUTTON2, IDC_BUTTON3})
        SendMessageW(Control(id), WM_SETFONT, reinterpret_cast<WPARAM>(m_boldFont), TRUE);
    SendMessageW(Control(IDC_LABEL1), WM_SETFONT, reinterpret_cast<WPARAM>(m_labelFont), TRUE);
    SendMessageW(Control(IDC_EDIT2), WM_SETFONT, reinterpret_cast<WPARAM>(m_edit2Font), TRUE);
    for (HFONT font : oldFonts)
        if (font)
            DeleteObject(font);
}

// The pictures of both image lists at the DPI of the window's screen, and
// the tool bar's place and button size, made anew when the DPI changes.
void TFMain::LoadPictures()
{
    const int images1[] = {IDI_COPY, IDI_CUT, IDI_PASTE, IDI_UNDO};
    for (int i = 0; i < 4; ++i) {
        if (m_imageList1[i])
            DestroyIcon(m_imageList1[i]);
        m_imageList1[i] = LoadProgramIcon(m_window, images1[i], 16);
    }

    const int iconSize = ScaledPixels(m_window, 16);
    HIMAGELIST imageList2 = ImageList_Create(iconSize, iconSize, ILC_COLOR32 | ILC_MASK, 4, 0);
    for (int icon : {IDI_PIN_UP, IDI_PIN_DOWN, IDI_VAT, IDI_ABOUT}) {
        HICON picture = LoadProgramIcon(m_window, icon, 16);
        ImageList_AddIcon(imageList2, picture);
        DestroyIcon(picture);
    }
    SendMessageW(m_toolBar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(imageList2));
    if (HIMAGELIST old = std::exchange(m_imageList2, imageList2))
        ImageList_Destroy(old);
    SendMessageW(m_toolBar, TB_SETBUTTONSIZE, 0,
                 MAKELPARAM(ScaledPixels(m_window, kToolButtonWidth), ScaledPixels(m_window, kToolButtonHeight)));

    const RECT place = DialogUnitsToPixels(m_window, kToolBarRect);
    SetWindowPos(m_toolBar, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void TFMain::SetUpPages()
{
    HWND pages = Control(IDC_PAGECONTROL1);
    const wchar_t* titles[] = {L"Кратко", L"Полностью"};
    for (int i = 0; i < 2; ++i) {
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<wchar_t*>(titles[i]);
        SendMessageW(pages, TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
    }
    SendMessageW(pages, TCM_SETCURSEL, kInitialPage, 0);
    SetWindowSubclass(pages, PageControlProc, 1, reinterpret_cast<DWORD_PTR>(this));
}

void TFMain::SetUpToolBar()
{
    // LoadPictures gives it its place.
    m_toolBar = CreateWindowExW(0, TOOLBARCLASSNAMEW, L"ToolBar1",
                                WS_CHILD | WS_VISIBLE | WS_TABSTOP | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_NORESIZE |
                                    CCS_NOPARENTALIGN | CCS_NODIVIDER,
                                0, 0, 0, 0, m_window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_TOOLBAR1)),
                                GetModuleHandleW(nullptr), nullptr);
    SendMessageW(m_toolBar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    DetachFromOwner(reinterpret_cast<HWND>(SendMessageW(m_toolBar, TB_GETTOOLTIPS, 0, 0)));
    LoadPictures();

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
}

void TFMain::SetUpToolTips()
{
    HWND tips = m_toolTips = CreateToolTips(m_window);
    AddToolTip(tips, Control(IDC_BUTTON1), L"Преобразовать число в слова ");
    AddToolTip(tips, Control(IDC_BUTTON3), L"Цена");
    AddToolTip(tips, Control(IDC_BUTTON2), L"Цена включая НДС");
}

void TFMain::SetUpAmountField(HWND field)
{
    SendMessageW(field, EM_LIMITTEXT, kAmountMaxLength, 0);
    SetWindowSubclass(field, AmountFieldProc, 1, reinterpret_cast<DWORD_PTR>(this));
}

void TFMain::OnCommand(int id, int code)
{
    // While an Office call waits, no command starts another conversion or
    // dialog inside the wait; the user's own input is dropped meanwhile.
    if (automation::OutgoingCallWaits())
        return;
    if (const char* button = ButtonName(id)) {
        if (code == BN_CLICKED)
            RunHandler([&] { m_logic.Button1Click(button); });
        return;
    }
    switch (id) {
    case IDC_SETNDS:
        RunHandler([this] { m_logic.SetNDSClick(); });
        break;
    case IDC_TOOLBUTTON1: {
        const bool down = SendMessageW(m_toolBar, TB_ISBUTTONCHECKED, IDC_TOOLBUTTON1, 0) != 0;
        RunHandler([&] { m_logic.ToolButton1Click(down); });
        break;
    }
    case IDC_ABOUT:
        RunHandler([this] { ShowAboutBox(m_window); });
        break;
    case IDCANCEL:
        // Esc closes a dialog, not this window.
        break;
    }
}

INT_PTR TFMain::OnNotify(const NMHDR& header)
{
    if (header.idFrom == IDC_PAGECONTROL1 && header.code == TCN_SELCHANGE) {
        const int index = static_cast<int>(SendMessageW(header.hwndFrom, TCM_GETCURSEL, 0, 0));
        RunHandler([&] { PageSwitched(index); });
        return TRUE;
    }
    const auto toolBarTips = reinterpret_cast<HWND>(SendMessageW(m_toolBar, TB_GETTOOLTIPS, 0, 0));
    if (header.code == TTN_GETDISPINFOW && header.hwndFrom == toolBarTips) {
        auto& info = const_cast<NMTTDISPINFOW&>(reinterpret_cast<const NMTTDISPINFOW&>(header));
        if (const wchar_t* hint = ToolButtonHint(header.idFrom)) {
            info.lpszText = const_cast<wchar_t*>(hint);
            info.hinst = nullptr;
        }
        return TRUE;
    }
    return FALSE;
}

// Ctrl+Tab and Ctrl+Shift+Tab, which switch the pages of a property sheet
// wherever the focus is in it.
bool TFMain::IsPageSwitchKey(const MSG& message)
{
    return message.message == WM_KEYDOWN && message.wParam == VK_TAB && IsCtrlDown();
}

// The arrow keys on the focused tabs: left and up to the page before, right
// and down to the page after; 0 for any other message.
int TFMain::TabArrowStep(const MSG& message)
{
    if (message.message != WM_KEYDOWN)
        return 0;
    switch (message.wParam) {
    case VK_LEFT:
    case VK_UP:
        return -1;
    case VK_RIGHT:
    case VK_DOWN:
        return 1;
    default:
        return 0;
    }
}

int TFMain::NextPage(int step) const
{
    const int current = static_cast<int>(SendMessageW(Control(IDC_PAGECONTROL1), TCM_GETCURSEL, 0, 0));
    return (current + step + kPageCount) % kPageCount;
}

// The page chosen from the keyboard, as a click on its tab chooses it.
void TFMain::SelectPage(int index)
{
    SendMessageW(Control(IDC_PAGECONTROL1), TCM_SETCURSEL, index, 0);
    PageSwitched(index);
}

void TFMain::PageSwitched(int index)
{
    ShowPage(index);
    m_logic.PageControl1Change(index);
}

// Both pages' controls are the dialog's; a page switch shows the one page's
// and makes its button the default one for Enter.
void TFMain::ShowPage(int index)
{
    for (int id : kPage1Controls)
        ShowWindow(Control(id), index == 0 ? SW_SHOW : SW_HIDE);
    for (int id : kPage2Controls)
        ShowWindow(Control(id), index == 1 ? SW_SHOW : SW_HIDE);
    const int defaultButton = index == 0 ? IDC_BUTTON1 : IDC_BUTTON3;
    const int otherButton = index == 0 ? IDC_BUTTON3 : IDC_BUTTON1;
    SendMessageW(Control(otherButton), BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    SendMessageW(m_window, DM_SETDEFID, defaultButton, 0);
}

LRESULT CALLBACK TFMain::AmountFieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                         DWORD_PTR self)
{
    auto* window = reinterpret_cast<TFMain*>(self);
    switch (message) {
    case WM_CHAR: {
        bool handled = false;
        RunHandler([&] { handled = window->FilterTypedCharacter(field, static_cast<wchar_t>(wParam)); });
        if (handled)
            return 0;
        break;
    }
    case WM_CONTEXTMENU: {
        POINT where{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        RunHandler([&] { window->ShowFieldMenu(field, where); });
        return 0;
    }
    case WM_NCDESTROY:
        RemoveWindowSubclass(field, AmountFieldProc, 1);
        break;
    }
    return DefSubclassProc(field, message, wParam, lParam);
}

// The tool bar lies over the right of the tab row; there the page control
// lets the mouse through to it.
LRESULT CALLBACK TFMain::PageControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                         DWORD_PTR self)
{
    auto* window = reinterpret_cast<TFMain*>(self);
    if (message == WM_NCHITTEST && window->m_toolBar) {
        RECT toolBar;
        GetWindowRect(window->m_toolBar, &toolBar);
        const POINT where{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (PtInRect(&toolBar, where))
            return HTTRANSPARENT;
    }
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(control, PageControlProc, 1);
    return DefSubclassProc(control, message, wParam, lParam);
}

// The key filter: true when the typed character was dealt with here (refused,
// or replaced by what the logic lets the field take); false lets the field
// take it as typed.
bool TFMain::FilterTypedCharacter(HWND field, wchar_t typed)
{
    if (IsWindowKey(typed))
        return false;
    std::wstring character;
    if (IS_HIGH_SURROGATE(typed)) {
        m_highSurrogate = typed;
        return true;
    }
    if (IS_LOW_SURROGATE(typed) && m_highSurrogate)
        character.push_back(m_highSurrogate);
    m_highSurrogate = 0;
    character.push_back(typed);

    const std::string utf8 = Narrow(character);
    const std::wstring taken = Widen(m_logic.Edit1KeyPress(utf8));
    if (taken == character)
        return false;
    for (wchar_t c : taken)
        DefSubclassProc(field, WM_CHAR, c, 1);
    return true;
}

void TFMain::ShowFieldMenu(HWND field, POINT where)
{
    SetFocus(field);
    if (where.x == -1 && where.y == -1) {  // from the keyboard: below the caret
        RECT box;
        GetWindowRect(field, &box);
        where = {box.left, box.bottom};
    }
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const bool selected = start != end;
    const bool enabled[] = {selected, selected, IsClipboardFormatAvailable(CF_UNICODETEXT) != FALSE,
                            SendMessageW(field, EM_CANUNDO, 0, 0) != 0};

    HMENU PopupMenu1 = CreatePopupMenu();
    for (int i = 0; i < 4; ++i) {
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_ID | MIIM_STRING | MIIM_STATE | MIIM_BITMAP | MIIM_DATA;
        item.wID = static_cast<UINT>(kPopupMenu1[i].id);
        item.dwTypeData = const_cast<wchar_t*>(kPopupMenu1[i].caption);
        item.fState = enabled[i] ? MFS_ENABLED : MFS_DISABLED;
        item.hbmpItem = HBMMENU_CALLBACK;
        item.dwItemData = static_cast<ULONG_PTR>(kPopupMenu1[i].image);
        InsertMenuItemW(PopupMenu1, static_cast<UINT>(i), TRUE, &item);
    }
    const int chosen = TrackPopupMenu(PopupMenu1, TPM_RETURNCMD | TPM_RIGHTBUTTON, where.x, where.y, 0, m_window,
                                      nullptr);
    DestroyMenu(PopupMenu1);
    switch (chosen) {
    case IDM_MCOPY:
        SendMessageW(field, WM_COPY, 0, 0);
        break;
    case IDM_MCUT:
        SendMessageW(field, WM_CUT, 0, 0);
        break;
    case IDM_MPASTE:
        SendMessageW(field, WM_PASTE, 0, 0);
        break;
    case IDM_MUNDO:
        SendMessageW(field, EM_UNDO, 0, 0);
        break;
    }
}

HWND TFMain::Field(AmountField field) const
{
    return Control(field == AmountField::Edit1 ? IDC_EDIT1 : IDC_EDIT2);
}

std::string TFMain::FieldText(AmountField field) const
{
    return WindowText(Field(field));
}

void TFMain::SetFieldText(AmountField field, const std::string& text)
{
    SetWindowTextUtf8(Field(field), text);
}

void TFMain::FocusField(AmountField field)
{
    SendMessageW(m_window, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Field(field)), TRUE);
}

void TFMain::Beep()
{
    MessageBeep(0);
}

void TFMain::ShowToolButton1Image(int image)
{
    SendMessageW(m_toolBar, TB_CHANGEBITMAP, IDC_TOOLBUTTON1, MAKELPARAM(image, 0));
}

void TFMain::SetStayOnTop(bool on)
{
    constexpr UINT kFlags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    // Placed while it has no owner: Wine puts an owned window next to its
    // owner (the application's window) instead, which keeps it topmost once
    // it was.
    HWND owner = GetWindow(m_window, GW_OWNER);
    if (owner)
        SetWindowLongPtrW(m_window, GWLP_HWNDPARENT, 0);
    SetWindowPos(m_window, on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, kFlags);
    if (owner)
        SetWindowLongPtrW(m_window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
}

bool TFMain::IsWindowVisible() const
{
    return ::IsWindowVisible(m_window) != FALSE;
}

void TFMain::HideWindow()
{
    ShowWindow(m_window, SW_HIDE);
}

WindowId TFMain::NativeWindowId() const
{
    return static_cast<WindowId>(reinterpret_cast<uintptr_t>(m_window));
}

void TFMain::ExitProcess(int status)
{
    std::fflush(nullptr);
    ::ExitProcess(static_cast<UINT>(status));
}

}  // namespace velmora::win32
