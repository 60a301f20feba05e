#include "ComMessageFilter.h"

#include "UserInput.h"

#include <objbase.h>
#include <windows.h>

namespace velmora::automation {

namespace {

thread_local ComMessageFilter* t_current = nullptr;

BOOL CALLBACK ActivateFirstVisibleWindow(HWND window, LPARAM)
{
    if (!IsWindowVisible(window) || GetWindow(window, GW_OWNER))
        return TRUE;
    // Asynchronous: the server's thread may be the one that does not answer.
    if (IsIconic(window))
        ShowWindowAsync(window, SW_RESTORE);
    SetForegroundWindow(window);
    return FALSE;
}

// COM names the server by the thread that owns its windows, where it can;
// without it there is no window to bring forward.
void SwitchToServer(HTASK callee)
{
    const auto thread = static_cast<DWORD>(reinterpret_cast<uintptr_t>(callee));
    if (thread != 0)
        EnumThreadWindows(thread, ActivateFirstVisibleWindow, 0);
}

// Keys and mouse buttons: a pointer that merely moves over the window is
// no attempt to use it.
bool UserInputWaiting()
{
    return HIWORD(GetQueueStatus(QS_KEY | QS_MOUSEBUTTON)) != 0;
}

// The program is ending (its main window has closed): a call the server
// turns away is given up at once rather than after the user is asked. The
// quit message is looked at, never taken.
bool QuitRequested()
{
    MSG message;
    return PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE | PM_QS_POSTMESSAGE) != FALSE &&
           message.message == WM_QUIT;
}

}  // namespace

bool IsBusyRejection(HResult code)
{
    return code == kCallRejected || code == kServerBusy;
}

ComMessageFilter::ComMessageFilter(BusyServerPrompt& prompt) : m_prompt(prompt)
{
    BeginCall();
}

ComMessageFilter* ComMessageFilter::Current()
{
    return t_current;
}

void ComMessageFilter::BeginCall()
{
    m_waitingSince = GetTickCount64();
    m_givenUp = false;
}

void ComMessageFilter::CallEnded()
{
    m_waitingSince = GetTickCount64();
}

HRESULT STDMETHODCALLTYPE ComMessageFilter::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    if (IsEqualGUID(iid, IID_IUnknown) || IsEqualGUID(iid, IID_IMessageFilter)) {
        *object = static_cast<IMessageFilter*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

// Owned by its registration: the counts are kept for COM's sake only.
ULONG STDMETHODCALLTYPE ComMessageFilter::AddRef()
{
    return ++m_references;
}

ULONG STDMETHODCALLTYPE ComMessageFilter::Release()
{
    return --m_references;
}

DWORD STDMETHODCALLTYPE ComMessageFilter::HandleInComingCall(DWORD, HTASK, DWORD, LPINTERFACEINFO)
{
    return SERVERCALL_ISHANDLED;
}

DWORD STDMETHODCALLTYPE ComMessageFilter::RetryRejectedCall(HTASK callee, DWORD, DWORD)
{
    if (m_givenUp || QuitRequested())
        return kGiveUp;
    if (PatienceIsOver() && !UserWaitsOn(callee))
        return kGiveUp;
    return kRetryDelayMs;
}

DWORD STDMETHODCALLTYPE ComMessageFilter::MessagePending(HTASK callee, DWORD, DWORD)
{
    const bool userTried = UserInputWaiting();
    DiscardQueuedUserInput();
    if (m_givenUp)
        return PENDINGMSG_CANCELCALL;
    if (userTried && PatienceIsOver() && !UserWaitsOn(callee))
        return PENDINGMSG_CANCELCALL;
    return PENDINGMSG_WAITDEFPROCESS;
}

bool ComMessageFilter::PatienceIsOver() const
{
    return !m_asking && GetTickCount64() - m_waitingSince >= kPatienceMs;
}

bool ComMessageFilter::UserWaitsOn(HTASK callee)
{
    m_asking = true;
    const BusyServerChoice choice = m_prompt.AskAboutBusyServer();
    m_asking = false;
    DiscardQueuedUserInput();
    m_waitingSince = GetTickCount64();
    if (choice == BusyServerChoice::Cancel) {
        m_givenUp = true;
        return false;
    }
    if (choice == BusyServerChoice::SwitchTo)
        SwitchToServer(callee);
    return true;
}

ComMessageFilterRegistration::ComMessageFilterRegistration(BusyServerPrompt& prompt)
    : m_filter(prompt), m_status(CoRegisterMessageFilter(&m_filter, &m_previous))
{
    if (Succeeded(m_status))
        t_current = &m_filter;
}

ComMessageFilterRegistration::~ComMessageFilterRegistration()
{
    if (Failed(m_status))
        return;
    CoRegisterMessageFilter(m_previous, nullptr);
    if (m_previous)
        m_previous->Release();
    t_current = nullptr;
}

}  // namespace velmora::automation
