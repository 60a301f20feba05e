#pragma once

#include <oaidl.h>
#include <ocidl.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velmora::testing {

// What the fake objects record, one line per call as it arrived:
// "Selection.TypeText method lcid=0x0 args=[bstr(5):Hello] named=[] result=yes".
struct ComJournal {
    std::vector<std::string> calls;
    int liveObjects = 0;
};

struct FakeOfficeState;

// One fake automation object: named members with dispatch ids, each call
// recorded, answered by a handler. The application object also offers a
// connection point for its event interface.
class FakeComObject : public IDispatch, public IConnectionPointContainer, public IConnectionPoint {
public:
    // Answers one call: the DISPPARAMS as received; result may be null.
    using Handler = std::function<HRESULT(WORD flags, DISPPARAMS& parameters, VARIANT* result)>;
    struct Member {
        std::u16string name;
        DISPID id;
        Handler handler;
    };

    // eventIid: GUID_NULL for objects without events. state: what a call
    // failed with DISP_E_EXCEPTION says about itself (none without).
    FakeComObject(std::string name, std::vector<Member> members, std::shared_ptr<ComJournal> journal,
                  const GUID& eventIid = GUID_NULL, std::shared_ptr<const FakeOfficeState> state = nullptr);
    virtual ~FakeComObject();

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,
                                     VARIANT* result, EXCEPINFO* exception, UINT* argumentError) override;

    HRESULT STDMETHODCALLTYPE EnumConnectionPoints(IEnumConnectionPoints** points) override;
    HRESULT STDMETHODCALLTYPE FindConnectionPoint(REFIID iid, IConnectionPoint** point) override;

    HRESULT STDMETHODCALLTYPE GetConnectionInterface(IID* iid) override;
    HRESULT STDMETHODCALLTYPE GetConnectionPointContainer(IConnectionPointContainer** container) override;
    HRESULT STDMETHODCALLTYPE Advise(IUnknown* sink, DWORD* cookie) override;
    HRESULT STDMETHODCALLTYPE Unadvise(DWORD cookie) override;
    HRESULT STDMETHODCALLTYPE EnumConnections(IEnumConnections** connections) override;

private:
    std::string m_name;
    std::vector<Member> m_members;
    std::shared_ptr<ComJournal> m_journal;
    GUID m_eventIid;
    std::shared_ptr<const FakeOfficeState> m_state;
    std::map<DWORD, IUnknown*> m_sinks;
    DWORD m_nextCookie = 1;
    ULONG m_references = 1;
};

// The state behind a fake Word or Excel, and what it is told to refuse.
struct FakeOfficeState {
    bool replaceSelection = false;
    std::u16string typed;
    std::u16string formula;
    // What Excel's Application.Hwnd answers.
    int32_t window = 0;
    bool quit = false;
    // "Application.Selection" and the like: the code to fail the call with.
    std::map<std::string, HRESULT> failures;
    // What a call failed with DISP_E_EXCEPTION says (EXCEPINFO).
    std::u16string exceptionSource;
    std::u16string exceptionDescription;
    // Property reads that succeed but give no object.
    std::vector<std::string> missing;
    // Runs when Quit arrives (the server process ends its loop).
    std::function<void()> onQuit;
    // Runs when Selection.Cut succeeds (a fake Word of its own process puts
    // the selected text on the clipboard, as Word does).
    std::function<void()> onCut;
    // Runs when Selection.TypeText or Range.FormulaR1C1 arrives, before it
    // is answered (a fake Word that takes its time; a test that notes when
    // the write reached the server).
    std::function<void()> onWrite;
};

// Turns incoming IDispatch::Invoke calls away as busy (SERVERCALL_REJECTED)
// for busyMs from the first one on, as a server whose user has a dialog open
// does: a message filter of the server's thread while it lives.
class BusyServerFilter : public IMessageFilter {
public:
    explicit BusyServerFilter(unsigned long busyMs);
    virtual ~BusyServerFilter();
    BusyServerFilter(const BusyServerFilter&) = delete;
    BusyServerFilter& operator=(const BusyServerFilter&) = delete;

    // The calls turned away so far.
    int Rejected() const { return m_rejected; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    ULONG STDMETHODCALLTYPE Release() override { return --m_references; }
    DWORD STDMETHODCALLTYPE HandleInComingCall(DWORD callType, HTASK caller, DWORD elapsed,
                                               LPINTERFACEINFO interfaceInfo) override;
    DWORD STDMETHODCALLTYPE RetryRejectedCall(HTASK, DWORD, DWORD) override { return static_cast<DWORD>(-1); }
    DWORD STDMETHODCALLTYPE MessagePending(HTASK, DWORD, DWORD) override { return PENDINGMSG_WAITDEFPROCESS; }

private:
    unsigned long m_busyMs;
    unsigned long long m_busySince = 0;
    int m_rejected = 0;
    ULONG m_references = 1;
};

// A fake Word or Excel registered in COM's running-object table under the
// real class id, for as long as it lives.
class FakeOfficeServer {
public:
    enum class Kind { Word, Excel };
    FakeOfficeServer(Kind kind, std::shared_ptr<FakeOfficeState> state, std::shared_ptr<ComJournal> journal);
    ~FakeOfficeServer();
    FakeOfficeServer(const FakeOfficeServer&) = delete;
    FakeOfficeServer& operator=(const FakeOfficeServer&) = delete;

    HRESULT RegistrationResult() const { return m_registered; }

private:
    FakeComObject* m_application = nullptr;
    DWORD m_cookie = 0;
    HRESULT m_registered = E_FAIL;
};

// The Word or Excel class id.
GUID ApplicationClassId(FakeOfficeServer::Kind kind);

}  // namespace velmora::testing
