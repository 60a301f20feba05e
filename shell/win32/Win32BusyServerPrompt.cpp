/*
 * Asks the user what to do while Word or Excel does not answer. AskAboutBusyServer shows a task
 * dialog and hands the id of the pressed button to BusyServerChoiceOfButton. A dialog that cannot
 * be shown counts as Cancel.
 */
#include "Win32BusyServerPrompt.h"

#include <commctrl.h>

#include <iterator>

namespace velmora::win32 {

namespace {

constexpr const wchar_t* kCaption = L"Сервер занят";
constexpr const wchar_t* kText =
    L"Действие не может быть завершено: Word или Excel занят или не отвечает.\n\n"
    L"Нажмите «Переключиться», чтобы перейти в него и закончить там начатое, «Повторить», чтобы подождать ещё, "
    L"или «Отмена», чтобы прервать вызов.";

// GetActiveWindow sees only windows of the calling thread, so a dialog open above the main window
// becomes the parent; the fallback serves when none is active.
HWND WindowInFront(HWND fallback)
{
    HWND active = GetActiveWindow();
    return active ? active : fallback;
}

}  // namespace

automation::BusyServerChoice BusyServerChoiceOfButton(int button)
{
    switch (button) {
    case Win32BusyServerPrompt::kSwitchToButton:
        return automation::BusyServerChoice::SwitchTo;
    case Win32BusyServerPrompt::kRetryButton:
        return automation::BusyServerChoice::Retry;
    // IDCANCEL arrives here, from the third button as well as from Esc and the close box.
    default:
        return automation::BusyServerChoice::Cancel;
    }
}

automation::BusyServerChoice Win32BusyServerPrompt::AskAboutBusyServer()
{
    const TASKDIALOG_BUTTON buttons[] = {
        {kSwitchToButton, L"Переключиться"},
        {kRetryButton, L"Повторить"},
        {IDCANCEL, L"Отмена"},
    };
    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof config;
    config.hwndParent = WindowInFront(m_owner);
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_POSITION_RELATIVE_TO_WINDOW;
    config.pszWindowTitle = kCaption;
    config.pszMainIcon = TD_WARNING_ICON;
    config.pszContent = kText;
    config.cButtons = static_cast<UINT>(std::size(buttons));
    config.pButtons = buttons;
    // Enter therefore waits a little longer instead of aborting the call.
    config.nDefaultButton = kRetryButton;
    int pressed = IDCANCEL;
    if (FAILED(TaskDialogIndirect(&config, &pressed, nullptr, nullptr)))
        return automation::BusyServerChoice::Cancel;
    return BusyServerChoiceOfButton(pressed);
}

}  // namespace velmora::win32
