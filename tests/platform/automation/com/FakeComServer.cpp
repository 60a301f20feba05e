/*
 * Plays Word and Excel for tests: small IDispatch objects whose members are answered by handlers,
 * put into COM's running-object table so that client code can attach to them. A call reaches
 * Invoke, which writes it to the shared ComJournal and then lets the member's handler answer. The
 * handler takes its orders from the shared FakeOfficeState, such as a code to fail with, and
 * leaves there what it was given. Reading an object property makes a further object on the same
 * journal and state; both are held by shared_ptr, so a test can inspect them after the objects are
 * gone. COM must be initialised on the thread before a FakeOfficeServer or BusyServerFilter is
 * made.
 */
#include "FakeComServer.h"

#include "platform/automation/AutomationString.h"
#include "platform/automation/RunningObjectTable.h"

#include <objbase.h>
#include <oleauto.h>
#include <olectl.h>

#include <algorithm>
#include <cstdio>

namespace velmora::testing {

namespace {

std::string Hex(unsigned value)
{
    char buffer[16];
    // Upper-case digits without leading zeros: 0 gives "0x0", DISP_E_PARAMNOTFOUND gives
    // "0x80020004". Eight digits, the prefix and the terminator need 11 of the 16 characters.
    std::snprintf(buffer, sizeof buffer, "0x%X", value);
    return buffer;
}

// OLECHAR is a 16-bit wchar_t on Windows, hence the cast to char16_t. The length is passed on
// rather than searched for, so text with an embedded null is recorded whole.
std::string Utf8(const OLECHAR* text, size_t length)
{
    return automation::FromAutomationString(std::u16string_view(reinterpret_cast<const char16_t*>(text), length));
}

// A BSTR is recorded with the length its prefix gives, so that a plain wide
// string passed in its place shows.
std::string DescribeArgument(const VARIANT& value)
{
    switch (value.vt) {
    case VT_BSTR:
        return "bstr(" + std::to_string(SysStringLen(value.bstrVal)) +
               "):" + Utf8(value.bstrVal, SysStringLen(value.bstrVal));
    case VT_BOOL:
        // The raw number is kept instead of true or false: VARIANT_TRUE shows as "bool:-1", so a
        // client that sends 1 by mistake is told apart.
        return "bool:" + std::to_string(value.boolVal);
    case VT_ERROR:
        return "error:" + Hex(static_cast<unsigned>(value.scode));
    case VT_I4:
        return "i4:" + std::to_string(value.lVal);
    case VT_EMPTY:
        return "empty";
    default:
        // A type without a case of its own is recorded by its number alone, without its value.
        return "vt:" + std::to_string(value.vt);
    }
}

std::string DescribeFlags(WORD flags)
{
    // Compares the whole value, not single bits, so a combination stands out: DISPATCH_METHOD |
    // DISPATCH_PROPERTYGET (1 | 2) becomes "flags:0x3".
    switch (flags) {
    case DISPATCH_METHOD:
        return "method";
    case DISPATCH_PROPERTYGET:
        return "get";
    case DISPATCH_PROPERTYPUT:
        return "put";
    default:
        return "flags:" + Hex(flags);
    }
}

// Builds the journal line that tests compare as text, so a change of format here breaks their
// expected lines. Setting ReplaceSelection to true gives "Options.ReplaceSelection put lcid=0x0
// args=[bool:-1] named=[-3] result=yes", where -3 is DISPID_PROPERTYPUT.
std::string DescribeCall(const std::string& object, const std::u16string& member, REFIID iid, LCID locale, WORD flags,
                         const DISPPARAMS& parameters, bool wantsResult)
{
    std::string line = object + "." + automation::FromAutomationString(member) + " " + DescribeFlags(flags);
    // Invoke's interface id is reserved and has to be IID_NULL; the line mentions it only when a
    // client passes something else.
    if (!IsEqualGUID(iid, IID_NULL))
        line += " riid-not-null";
    line += " lcid=" + Hex(locale) + " args=[";
    // Arguments are listed in rgvarg order, which by IDispatch's convention is last argument
    // first.
    for (UINT i = 0; i < parameters.cArgs; ++i)
        line += (i ? "," : "") + DescribeArgument(parameters.rgvarg[i]);
    line += "] named=[";
    for (UINT i = 0; i < parameters.cNamedArgs; ++i)
        line += (i ? "," : "") + std::to_string(parameters.rgdispidNamedArgs[i]);
    line += std::string("] result=") + (wantsResult ? "yes" : "no");
    return line;
}

bool Contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

FakeComObject::FakeComObject(std::string name, std::vector<Member> members, std::shared_ptr<ComJournal> journal,
                             const GUID& eventIid, std::shared_ptr<const FakeOfficeState> state)
    : m_name(std::move(name)),
      m_members(std::move(members)),
      m_journal(std::move(journal)),
      m_eventIid(eventIid),
      m_state(std::move(state))
{
    // Counted up here and down in the destructor, so a count above zero after the client has let
    // go shows a reference it did not release.
    ++m_journal->liveObjects;
}

FakeComObject::~FakeComObject()
{
    // Sinks that were never unadvised still carry the reference taken in Advise; it is given back
    // here.
    for (auto& [cookie, sink] : m_sinks)
        sink->Release();
    --m_journal->liveObjects;
}

HRESULT STDMETHODCALLTYPE FakeComObject::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    // Only an object with an event interface admits to being a connection point; the others refuse
    // both interfaces, as an object without events would.
    const bool hasEvents = !IsEqualGUID(m_eventIid, GUID_NULL);
    // IUnknown is reached through three bases, so the cast has to name one. Going through
    // IDispatch each time gives the same pointer for every IUnknown request, which COM needs to
    // compare identities.
    if (IsEqualGUID(iid, IID_IUnknown) || IsEqualGUID(iid, IID_IDispatch))
        *object = static_cast<IDispatch*>(this);
    else if (hasEvents && IsEqualGUID(iid, IID_IConnectionPointContainer))
        *object = static_cast<IConnectionPointContainer*>(this);
    else if (hasEvents && IsEqualGUID(iid, IID_IConnectionPoint))
        *object = static_cast<IConnectionPoint*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG STDMETHODCALLTYPE FakeComObject::AddRef()
{
    // The count starts at 1 for whoever made the object. It is a plain integer, so the object
    // relies on its calls arriving on one thread.
    return ++m_references;
}

ULONG STDMETHODCALLTYPE FakeComObject::Release()
{
    // The count is copied first because the member is gone once the object has deleted itself.
    const ULONG left = --m_references;
    if (left == 0)
        delete this;
    return left;
}

HRESULT STDMETHODCALLTYPE FakeComObject::GetTypeInfoCount(UINT* count)
{
    *count = 0;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE FakeComObject::GetTypeInfo(UINT, LCID, ITypeInfo** info)
{
    *info = nullptr;
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE FakeComObject::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids)
{
    HRESULT outcome = S_OK;
    // Goes on after an unknown name, so each entry of ids is filled: the member's id or
    // DISPID_UNKNOWN. One unknown name is enough to make the whole call return DISP_E_UNKNOWNNAME.
    // Names are compared exactly, including case.
    for (UINT i = 0; i < count; ++i) {
        const std::u16string name(reinterpret_cast<const char16_t*>(names[i]));
        const auto member = std::find_if(m_members.begin(), m_members.end(),
                                         [&name](const Member& m) { return m.name == name; });
        ids[i] = member == m_members.end() ? DISPID_UNKNOWN : member->id;
        if (member == m_members.end())
            outcome = DISP_E_UNKNOWNNAME;
    }
    return outcome;
}

HRESULT STDMETHODCALLTYPE FakeComObject::Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                                DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception, UINT*)
{
    const auto member = std::find_if(m_members.begin(), m_members.end(),
                                     [id](const Member& m) { return m.id == id; });
    if (member == m_members.end()) {
        // A call to an id without a member is journaled too, by number, as in "Selection.<99>", so
        // that it doesn't pass unnoticed.
        m_journal->calls.push_back(m_name + ".<" + std::to_string(id) + ">");
        return DISP_E_MEMBERNOTFOUND;
    }
    // Recorded before the handler runs, so calls that are made to fail appear in the journal as
    // well.
    m_journal->calls.push_back(
        DescribeCall(m_name, member->name, iid, locale, flags, *parameters, result != nullptr));
    // Initialised, not cleared: the result is an out parameter whose old content need not be a
    // valid VARIANT. Handlers can therefore set just the type and the value.
    if (result)
        VariantInit(result);
    const HRESULT code = member->handler(flags, *parameters, result);
    // Details are given only for DISP_E_EXCEPTION, when the caller asked for them and the object
    // has a state; otherwise the caller's EXCEPINFO is left untouched. The strings are allocated
    // here and become the caller's to free.
    if (code == DISP_E_EXCEPTION && exception && m_state) {
        *exception = EXCEPINFO{};
        exception->scode = E_FAIL;
        exception->bstrSource = SysAllocString(reinterpret_cast<const OLECHAR*>(m_state->exceptionSource.c_str()));
        exception->bstrDescription = SysAllocString(
            reinterpret_cast<const OLECHAR*>(m_state->exceptionDescription.c_str()));
    }
    return code;
}

HRESULT STDMETHODCALLTYPE FakeComObject::EnumConnectionPoints(IEnumConnectionPoints** points)
{
    *points = nullptr;
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE FakeComObject::FindConnectionPoint(REFIID iid, IConnectionPoint** point)
{
    *point = nullptr;
    // The object is its own single connection point, so just the one event interface given at
    // construction is found.
    if (!IsEqualGUID(iid, m_eventIid))
        return CONNECT_E_NOCONNECTION;
    *point = static_cast<IConnectionPoint*>(this);
    AddRef();
    return S_OK;
}

HRESULT STDMETHODCALLTYPE FakeComObject::GetConnectionInterface(IID* iid)
{
    *iid = m_eventIid;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE FakeComObject::GetConnectionPointContainer(IConnectionPointContainer** container)
{
    *container = static_cast<IConnectionPointContainer*>(this);
    AddRef();
    return S_OK;
}

HRESULT STDMETHODCALLTYPE FakeComObject::Advise(IUnknown* sink, DWORD* cookie)
{
    if (!sink)
        return E_POINTER;
    // The sink is kept until Unadvise or the destructor releases it. It is only held, and no event
    // is fired through it. Cookies start at 1 and are not reused after Unadvise, so 0 never names
    // a connection.
    sink->AddRef();
    *cookie = m_nextCookie++;
    m_sinks[*cookie] = sink;
    m_journal->calls.push_back(m_name + ".Advise");
    return S_OK;
}

HRESULT STDMETHODCALLTYPE FakeComObject::Unadvise(DWORD cookie)
{
    // An unknown or already used cookie is refused without a journal line, so "Unadvise" in the
    // journal means a sink was really let go.
    const auto found = m_sinks.find(cookie);
    if (found == m_sinks.end())
        return CONNECT_E_NOCONNECTION;
    found->second->Release();
    m_sinks.erase(found);
    m_journal->calls.push_back(m_name + ".Unadvise");
    return S_OK;
}

HRESULT STDMETHODCALLTYPE FakeComObject::EnumConnections(IEnumConnections** connections)
{
    *connections = nullptr;
    return E_NOTIMPL;
}

namespace {

using Handler = FakeComObject::Handler;
using Members = std::vector<FakeComObject::Member>;

// A property read that gives a fresh object made by make, unless told to
// fail or to give none.
Handler ObjectProperty(std::shared_ptr<FakeOfficeState> state, std::string call, std::function<IDispatch*()> make)
{
    // A configured failure comes first, then the check for a place to put the result. A call
    // listed in missing succeeds with VT_DISPATCH and a null pointer, the case a client must tell
    // from a failure. A made object starts with one reference, which passes to the caller.
    return [state, call, make](WORD, DISPPARAMS&, VARIANT* result) -> HRESULT {
        if (auto failure = state->failures.find(call); failure != state->failures.end())
            return failure->second;
        if (!result)
            return E_INVALIDARG;
        result->vt = VT_DISPATCH;
        result->pdispVal = Contains(state->missing, call) ? nullptr : make();
        return S_OK;
    };
}

// Gives S_OK for a call that has no entry. Keys are "Object.Member", with "=" appended where a
// handler looks up a property write, so reading and writing ReplaceSelection can fail separately.
HRESULT FailureOf(const FakeOfficeState& state, const std::string& call)
{
    const auto failure = state.failures.find(call);
    return failure == state.failures.end() ? S_OK : failure->second;
}

// Takes the length from the BSTR, so embedded nulls survive. No arguments, or one of another type,
// give an empty string. With several arguments, rgvarg[0] is the last one as written in a call.
std::u16string FirstString(const DISPPARAMS& parameters)
{
    if (parameters.cArgs == 0 || parameters.rgvarg[0].vt != VT_BSTR)
        return {};
    const BSTR text = parameters.rgvarg[0].bstrVal;
    return std::u16string(reinterpret_cast<const char16_t*>(text), SysStringLen(text));
}

Handler Quit(std::shared_ptr<FakeOfficeState> state, std::string call)
{
    // The quit flag is set and the hook is run before the failure is looked up, so even a Quit
    // told to fail counts as received.
    return [state, call](WORD, DISPPARAMS&, VARIANT*) {
        state->quit = true;
        if (state->onQuit)
            state->onQuit();
        return FailureOf(*state, call);
    };
}

// The factories capture the shared pointers by value, so Selection and Options stay usable while a
// client holds them, even after the application object is gone. Dispatch ids need to be unique
// only within one object.
IDispatch* MakeWordApplication(std::shared_ptr<FakeOfficeState> state, std::shared_ptr<ComJournal> journal)
{
    auto makeSelection = [state, journal]() -> IDispatch* {
        return new FakeComObject("Selection",
                                 Members{{u"Cut", 1,
                                          [state](WORD, DISPPARAMS&, VARIANT*) {
                                              const HRESULT failure = FailureOf(*state, "Selection.Cut");
                                              if (SUCCEEDED(failure) && state->onCut)
                                                  state->onCut();
                                              return failure;
                                          }},
                                         {u"TypeText", 2,
                                          [state](WORD, DISPPARAMS& parameters, VARIANT*) {
                                              // The hook runs before the failure lookup, so it can
                                              // delay the answer or change its outcome. Text is
                                              // appended on success: "ab" then "cd" leaves "abcd"
                                              // in typed.
                                              if (state->onWrite)
                                                  state->onWrite();
                                              const HRESULT failure = FailureOf(*state, "Selection.TypeText");
                                              if (SUCCEEDED(failure))
                                                  state->typed += FirstString(parameters);
                                              return failure;
                                          }}},
                                 journal, GUID_NULL, state);
    };
    auto makeOptions = [state, journal]() -> IDispatch* {
        return new FakeComObject(
            "Options",
            Members{{u"ReplaceSelection", 3,
                     [state](WORD flags, DISPPARAMS& parameters, VARIANT* result) -> HRESULT {
                         // Reading and writing arrive under the same dispatch id and are told
                         // apart by the flags alone.
                         if (flags & DISPATCH_PROPERTYPUT) {
                             const HRESULT failure = FailureOf(*state, "Options.ReplaceSelection=");
                             // The setting changes only for exactly one VT_BOOL argument; any
                             // other write is answered with success and leaves it as it was.
                             if (SUCCEEDED(failure) && parameters.cArgs == 1 && parameters.rgvarg[0].vt == VT_BOOL)
                                 state->replaceSelection = parameters.rgvarg[0].boolVal != VARIANT_FALSE;
                             return failure;
                         }
                         const HRESULT failure = FailureOf(*state, "Options.ReplaceSelection");
                         if (FAILED(failure))
                             return failure;
                         result->vt = VT_BOOL;
                         result->boolVal = state->replaceSelection ? VARIANT_TRUE : VARIANT_FALSE;
                         return S_OK;
                     }}},
            journal);
    };
    GUID events{};
    // Parses the braced text into the id a client must ask FindConnectionPoint for. It must not
    // end up as GUID_NULL, which would make the object deny having events.
    CLSIDFromString(L"{000209FE-0000-0000-C000-000000000046}", &events);
    return new FakeComObject(
        "Application",
        Members{{u"Selection", 10, ObjectProperty(state, "Application.Selection", makeSelection)},
                {u"Options", 11, ObjectProperty(state, "Application.Options", makeOptions)},
                {u"Quit", 12, Quit(state, "Application.Quit")}},
        journal, events, state);
}

IDispatch* MakeExcelApplication(std::shared_ptr<FakeOfficeState> state, std::shared_ptr<ComJournal> journal)
{
    auto makeRange = [state, journal]() -> IDispatch* {
        return new FakeComObject("Range",
                                 Members{{u"FormulaR1C1", 264,
                                          [state](WORD, DISPPARAMS& parameters, VARIANT*) {
                                              if (state->onWrite)
                                                  state->onWrite();
                                              const HRESULT failure = FailureOf(*state, "Range.FormulaR1C1=");
                                              // Unlike typed text, the formula is replaced by each
                                              // successful write, so the state holds the last one.
                                              if (SUCCEEDED(failure))
                                                  state->formula = FirstString(parameters);
                                              return failure;
                                          }}},
                                 journal, GUID_NULL, state);
    };
    GUID events{};
    CLSIDFromString(L"{00024413-0000-0000-C000-000000000046}", &events);
    return new FakeComObject("Application",
                             Members{{u"ActiveCell", 20, ObjectProperty(state, "Application.ActiveCell", makeRange)},
                                     {u"Quit", 21, Quit(state, "Application.Quit")},
                                     {u"Hwnd", 22,
                                      [state](WORD, DISPPARAMS&, VARIANT* result) -> HRESULT {
                                          // This member doesn't look into failures: it gives the
                                          // configured window whenever a result is wanted.
                                          if (!result)
                                              return E_INVALIDARG;
                                          result->vt = VT_I4;
                                          result->lVal = state->window;
                                          return S_OK;
                                      }}},
                             journal, events, state);
}

}  // namespace

GUID ApplicationClassId(FakeOfficeServer::Kind kind)
{
    // Takes the class id from the program's own constants, so the fake is registered under the id
    // they name.
    const std::u16string text = automation::ToAutomationString(kind == FakeOfficeServer::Kind::Word
                                                                   ? automation::kWordApplicationClassId
                                                                   : automation::kExcelApplicationClassId);
    GUID id{};
    CLSIDFromString(reinterpret_cast<LPCOLESTR>(text.c_str()), &id);
    return id;
}

FakeOfficeServer::FakeOfficeServer(Kind kind, std::shared_ptr<FakeOfficeState> state,
                                   std::shared_ptr<ComJournal> journal)
{
    IDispatch* application = kind == Kind::Word ? MakeWordApplication(state, journal)
                                                : MakeExcelApplication(state, journal);
    // Both makers return a FakeComObject, which makes the downcast valid. Its first reference
    // belongs to this server.
    m_application = static_cast<FakeComObject*>(application);
    // A strong registration has the table hold its own reference, so the object stays until it is
    // revoked. The outcome is stored, not thrown; callers read it through RegistrationResult.
    m_registered = RegisterActiveObject(application, ApplicationClassId(kind), ACTIVEOBJECT_STRONG, &m_cookie);
}

FakeOfficeServer::~FakeOfficeServer()
{
    // Revoking drops the table's reference and the Release below drops the server's own. Without a
    // successful registration there is no cookie to revoke. A client that still holds a reference
    // keeps the object alive past this point.
    if (SUCCEEDED(m_registered))
        RevokeActiveObject(m_cookie, nullptr);
    m_application->Release();
}

BusyServerFilter::BusyServerFilter(unsigned long busyMs) : m_busyMs(busyMs)
{
    // A message filter belongs to the calling thread, which must be in a single-threaded
    // apartment, and the object has to be destroyed on that same thread. The previous filter is
    // not asked for.
    CoRegisterMessageFilter(this, nullptr);
}

BusyServerFilter::~BusyServerFilter()
{
    // Takes the filter away before its memory goes. The thread is left with no filter of its own,
    // not with the one it had before.
    CoRegisterMessageFilter(nullptr, nullptr);
}

HRESULT STDMETHODCALLTYPE BusyServerFilter::QueryInterface(REFIID iid, void** object)
{
    if (IsEqualGUID(iid, IID_IUnknown) || IsEqualGUID(iid, IID_IMessageFilter)) {
        *object = static_cast<IMessageFilter*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

DWORD STDMETHODCALLTYPE BusyServerFilter::HandleInComingCall(DWORD, HTASK, DWORD, LPINTERFACEINFO interfaceInfo)
{
    // IDispatch::Invoke is the seventh method of the interface.
    constexpr WORD kInvokeMethod = 6;
    // Other calls, such as GetIDsOfNames or Advise, get through while the server is busy and do
    // not start the busy period. Methods are counted from zero, with IUnknown's three first.
    if (!interfaceInfo || !IsEqualGUID(interfaceInfo->iid, IID_IDispatch) || interfaceInfo->wMethod != kInvokeMethod)
        return SERVERCALL_ISHANDLED;
    const ULONGLONG now = GetTickCount64();
    // Zero means that no Invoke has come yet; the period runs from the first one, not from
    // construction. With busyMs 1500 and a first Invoke at tick 10000, calls are rejected up to
    // tick 11499 and accepted from 11500 on. The start is never reset, so there is one busy period
    // per filter. With busyMs 0 the first call is already accepted.
    if (m_busySince == 0)
        m_busySince = now;
    if (now - m_busySince >= m_busyMs)
        return SERVERCALL_ISHANDLED;
    ++m_rejected;
    // The caller's own message filter learns of the rejection and decides whether to try again;
    // each new attempt comes back through here and is counted anew.
    return SERVERCALL_REJECTED;
}

}  // namespace velmora::testing
