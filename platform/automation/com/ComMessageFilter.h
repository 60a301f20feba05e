#pragma once

#include "BusyServerPrompt.h"
#include "platform/automation/ResultCode.h"

#include <objidl.h>

namespace velmora::automation {

// The program's COM message filter: how the user-interface thread waits on
// a call into Word or Excel. While the call waits, the windows paint and
// the user's input is dropped (not played back afterwards). A call the
// server turns away as busy is tried again; once the server has kept the
// call waiting for kPatienceMs (busy, or silent while the user tries to use
// our window) the user is asked: switch to the server, wait on, or give the
// call up, which fails it.
class ComMessageFilter final : public IMessageFilter {
public:
    static constexpr unsigned long kPatienceMs = 5000;
    static constexpr unsigned long kRetryDelayMs = 100;
    // RetryRejectedCall's answer that gives the call up.
    static constexpr DWORD kGiveUp = static_cast<DWORD>(-1);

    explicit ComMessageFilter(BusyServerPrompt& prompt);
    virtual ~ComMessageFilter() = default;
    ComMessageFilter(const ComMessageFilter&) = delete;
    ComMessageFilter& operator=(const ComMessageFilter&) = delete;

    // The filter of this thread's registration; null when none is registered.
    static ComMessageFilter* Current();

    // A call begins: its wait is counted from now and the user has not
    // been asked about it yet.
    void BeginCall();
    // A call has come back. A wait COM begins outside a call (the release
    // of an object the server holds) is counted from here, never from an
    // earlier call's beginning.
    void CallEnded();
    // Whether the user gave the current call up.
    bool CallGivenUp() const { return m_givenUp; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    DWORD STDMETHODCALLTYPE HandleInComingCall(DWORD callType, HTASK caller, DWORD elapsed,
                                               LPINTERFACEINFO interfaceInfo) override;
    DWORD STDMETHODCALLTYPE RetryRejectedCall(HTASK callee, DWORD elapsed, DWORD rejectType) override;
    DWORD STDMETHODCALLTYPE MessagePending(HTASK callee, DWORD elapsed, DWORD pendingType) override;

private:
    friend class ComMessageFilterRegistration;

    bool PatienceIsOver() const;
    // Asks the user; false when the call is given up.
    bool UserWaitsOn(HTASK callee);

    BusyServerPrompt& m_prompt;
    unsigned long long m_waitingSince = 0;
    bool m_givenUp = false;
    bool m_asking = false;
    ULONG m_references = 1;
};

// Registers a ComMessageFilter on this thread (CoRegisterMessageFilter) for
// as long as it lives, and puts the previous filter back when it goes. The
// thread's COM apartment must outlive it.
class ComMessageFilterRegistration {
public:
    explicit ComMessageFilterRegistration(BusyServerPrompt& prompt);
    ~ComMessageFilterRegistration();
    ComMessageFilterRegistration(const ComMessageFilterRegistration&) = delete;
    ComMessageFilterRegistration& operator=(const ComMessageFilterRegistration&) = delete;

    HResult Status() const { return m_status; }

private:
    ComMessageFilter m_filter;
    IMessageFilter* m_previous = nullptr;
    HResult m_status;
};

// A server's answer that it is busy: try the call again later.
bool IsBusyRejection(HResult code);

}  // namespace velmora::automation
