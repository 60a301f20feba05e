#include "TFMain.h"

#include "ControlIds.h"
#include "ConversionButtonControls.h"
#include "DesignLayout.h"
#include "DialogLook.h"
#include "KeypadDigits.h"
#include "MainWindowPages.h"
#include "PageControlKeys.h"
#include "TAboutBox.h"
#include "Win32ErrorDisplay.h"
#include "platform/automation/OutgoingCalls.h"

#include <commctrl.h>
#include <windowsx.h>

#include <stdexcept>
#include <utility>

namespace velmora::win32 {
namespace {

// Posted after a change of the screen's DPI, once the dialog manager has rescaled the dialog.
constexpr UINT kDpiAppliedMessage = WM_APP + 1;

}  // namespace

TFMain::TFMain(MainWindowHandlers& handlers, HWND owner)
    : m_handlers(handlers),
      m_keyFilter([this](const std::string& typed) { return m_handlers.FilterTypedText(typed); })
{
    m_window = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_TFMAIN), owner, DialogProc,
                                  reinterpret_cast<LPARAM>(this));
    if (!m_window)
        throw std::runtime_error("Не удается создать главное окно");
}

TFMain::~TFMain()
{
    if (m_window)
        DestroyWindow(m_window);
}

void TFMain::Show()
{
    ShowWindow(m_window, SW_SHOWNORMAL);
    // The amount field's focus once the window is up: the first focus of the
    // program sets up its input method (with Wine, COM's libraries too),
    // which the window's appearance need not wait for. Nothing is painted
    // before the focus is there.
    SendMessageW(m_window, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Control(IDC_EDIT2)), TRUE);
    UpdateWindow(m_window);
    // The hints show only once the pointer rests on a button: they are made
    // after the window is seen, not before.
    m_toolBar.DetachHints();
    if (!m_toolTips)
        m_toolTips = CreateConversionButtonTips(m_window);
}

bool TFMain::TranslateDialogMessage(MSG& message)
{
    if (!m_window)
        return false;
    if (const PageKey key = PageKeyOf(message, m_window, Control(IDC_PAGECONTROL1), kMainWindowPageCount);
        key.taken) {
        if (key.page)
            RunHandler([&] { SelectPage(*key.page); });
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
        return FALSE;  // the focus is set when the window is shown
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
        return SetHandCursorOverConversionButtons(m_window, wParam);
    case WM_MEASUREITEM:
        return m_fieldMenu.MeasurePicture(m_window, *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
    case WM_DRAWITEM:
        return m_fieldMenu.DrawPicture(m_window, *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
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
        m_fonts.Apply(m_window);
        LoadPictures();
        return TRUE;
    case WM_CLOSE:
        // The settings are written whatever happens there; the window closes
        // after, and so does the program. The quit is asked for here, not
        // when the window is destroyed: a window destroyed on the way out of
        // a failed start-up must not end the error box shown after it.
        RunHandler([this] { m_handlers.SaveOnClose(); });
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
        m_toolBar.Forget();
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
    m_fonts.Apply(m_window);
    AddPageTabs(Control(IDC_PAGECONTROL1));
    m_toolBar.LetMouseThrough(Control(IDC_PAGECONTROL1));
    m_toolBar.Create(m_window, Control(IDC_PAGECONTROL1));
    SetUpAmountField(Control(IDC_EDIT1));
    SetUpAmountField(Control(IDC_EDIT2));
    ShowPageControls(m_window, kInitialPage);
}

// The pictures at the DPI of the window's screen, made anew when the DPI
// changes (the menu's when it is next shown).
void TFMain::LoadPictures()
{
    m_fieldMenu.ForgetPictures();
    m_toolBar.LoadPictures(m_window);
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
    if (const auto mode = ConversionButtonMode(id)) {
        if (code == BN_CLICKED)
            RunHandler([&] { m_handlers.ConvertInMode(*mode); });
        return;
    }
    switch (id) {
    case IDC_SETNDS:
        RunHandler([this] { m_handlers.EditVatRate(); });
        break;
    case IDC_TOOLBUTTON1: {
        const bool down = m_toolBar.IsOnTopDown();
        RunHandler([&] { m_handlers.StayOnTop(down); });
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
    return m_toolBar.AnswerHint(header);
}

// The page chosen from the keyboard, as a click on its tab chooses it.
void TFMain::SelectPage(int index)
{
    SendMessageW(Control(IDC_PAGECONTROL1), TCM_SETCURSEL, index, 0);
    PageSwitched(index);
}

void TFMain::PageSwitched(int index)
{
    ShowPageControls(m_window, index);
    m_handlers.PageShown(index);
}

LRESULT CALLBACK TFMain::AmountFieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                         DWORD_PTR self)
{
    auto* window = reinterpret_cast<TFMain*>(self);
    switch (message) {
    case WM_KEYDOWN:
        TypeKeypadCharacter(field, wParam);
        break;
    case WM_CHAR: {
        bool handled = false;
        RunHandler([&] { handled = window->m_keyFilter.FilterTypedCharacter(field, static_cast<wchar_t>(wParam)); });
        if (handled)
            return 0;
        break;
    }
    case WM_CONTEXTMENU: {
        POINT where{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        RunHandler([&] { window->m_fieldMenu.Show(window->m_window, field, where); });
        return 0;
    }
    case WM_NCDESTROY:
        RemoveWindowSubclass(field, AmountFieldProc, 1);
        break;
    }
    return DefSubclassProc(field, message, wParam, lParam);
}

}  // namespace velmora::win32
