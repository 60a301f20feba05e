/*
 * Puts the program's windows, COM and message loop together, in an order the caller must keep. In
 * a windowed run MakeMainWindow comes before RunEventLoop, which makes the main window the owner
 * of the dialogs, shows it and then starts COM. In the "w" mode PrepareForWordMode creates the
 * application window alone, and WordModeWindow relies on it.
 */
#include "Win32FrontEnd.h"

#include "Win32ErrorDisplay.h"
#include "platform/automation/com/ComRunningObjects.h"
#include "platform/office/com/ComSpreadsheet.h"
#include "platform/office/com/ComWordProcessor.h"

#include <commctrl.h>

#include <cstdint>
#include <cstdio>

namespace velmora::win32 {
namespace {

void RunMessageLoop(TFMain& FMain)
{
    MSG message;
    // GetMessageW gives 0 for WM_QUIT and -1 for an error; both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // A message already handled as dialog input must not be dispatched a second time.
        if (FMain.TranslateDialogMessage(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Word's and Excel's links, with their objects of the running-object table
// for as long as the links are open.
class ComLinks : public OfficeLinks {
public:
    // The members are built before this body and destroyed after the destructor's, so both links
    // exist for as long as the registration does.
    ComLinks() { automation::RegisterComApplications(automation::RunningObjectTable::Instance()); }
    ~ComLinks() override { automation::RevokeComApplications(automation::RunningObjectTable::Instance()); }
    // A copy would revoke the registration a second time when destroyed.
    ComLinks(const ComLinks&) = delete;
    ComLinks& operator=(const ComLinks&) = delete;

    WordProcessor& WordProcessorLink() override { return m_wordProcessor; }
    Spreadsheet& SpreadsheetLink() override { return m_spreadsheet; }

private:
    ComWordProcessor m_wordProcessor;
    ComSpreadsheet m_spreadsheet;
};

}  // namespace

Win32FrontEnd::Win32FrontEnd()
{
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                        ICC_STANDARD_CLASSES | ICC_TAB_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
}

Win32FrontEnd::~Win32FrontEnd() = default;

void Win32FrontEnd::StartCom()
{
    if (m_comApartment)
        return;
    m_comApartment.emplace();
    // The filter is registered after the apartment is set up. Members are destroyed in reverse
    // order of declaration, so it goes before the apartment, and the prompt it was given outlives
    // both.
    m_messageFilter.emplace(m_busyPrompt);
}

SessionWindow Win32FrontEnd::MakeMainWindow(MainWindowHandlers& handlers)
{
    // The order matters: the main window is given the application window's handle, and the result
    // dialog the main window's.
    m_application.emplace();
    FMain.emplace(handlers, m_application->Handle());
    Form1.emplace(FMain->Handle());
    return SessionWindow{FMain->View(), *Form1};
}

std::unique_ptr<OfficeLinks> Win32FrontEnd::OpenOfficeLinks(std::function<WindowId()>)
{
    return std::make_unique<ComLinks>();
}

void Win32FrontEnd::OwnDialogsByMainWindow()
{
    m_application->SetMainWindow(FMain->Handle());
    m_dialogs.SetOwner(FMain->Handle());
    m_busyPrompt.SetOwner(FMain->Handle());
}

void Win32FrontEnd::RunEventLoop()
{
    OwnDialogsByMainWindow();
    m_application->Show();
    FMain->Show();
    StartCom();
    RunMessageLoop(*FMain);
}

// The application window, hidden, is the "w" mode's own window: it owns the
// mode's message boxes, shows no task-bar button, and the walk down the Z
// order starts below it.
void Win32FrontEnd::PrepareForWordMode()
{
    m_application.emplace();
    m_dialogs.SetOwner(m_application->Handle());
    m_busyPrompt.SetOwner(m_application->Handle());
    StartCom();
}

WindowId Win32FrontEnd::WordModeWindow()
{
    return static_cast<WindowId>(reinterpret_cast<uintptr_t>(m_application->Handle()));
}

void Win32FrontEnd::EndAtOnce(int status)
{
    // ExitProcess does not unwind the stack, so buffered output is written out first.
    std::fflush(nullptr);
    ::ExitProcess(static_cast<UINT>(status));
}

void Win32FrontEnd::ShowGeneralError(const std::string& text)
{
    // Without the qualifier the name would find this member function and call itself endlessly.
    win32::ShowGeneralError(text);
}

int Win32FrontEnd::EndOfRun()
{
    // Windows go in the reverse order of their creation; resetting one that was never created, as
    // in the "w" mode, does nothing.
    Form1.reset();
    FMain.reset();
    m_application.reset();
    return 0;
}

}  // namespace velmora::win32
