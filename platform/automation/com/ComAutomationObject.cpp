/*
 * Carries automation calls to an object in another program over its IDispatch. Calls on the
 * server's interfaces, reference counting aside, go through CallServer, which may run the lambda
 * several times, so each lambda has to be repeatable. Invoke converts arguments and results
 * between Variant and VARIANT and leaves the server's exception text for LastServerException.
 * Subscribe keeps the connection points that Unsubscribe and the destructor need later.
 */
#include "ComAutomationObject.h"

#include "ComCall.h"
#include "ComEventSink.h"
#include "ComGuid.h"
#include "ComVariant.h"
#include "platform/automation/AutomationString.h"
#include "platform/automation/ServerException.h"

#include <oleauto.h>
#include <olectl.h>

namespace velmora::automation {

namespace {

// The VARIANTs of one call, cleared (BSTRs freed, objects released) at the end.
class ComArguments {
public:
    explicit ComArguments(size_t count) : m_values(count)
    {
        // VariantClear in the destructor needs initialised values, including slots never filled
        // because an earlier conversion failed.
        for (VARIANT& value : m_values)
            VariantInit(&value);
    }
    // A copy would hold the same BSTRs and object pointers and free them a second time.
    ComArguments(const ComArguments&) = delete;
    ComArguments& operator=(const ComArguments&) = delete;
    ~ComArguments()
    {
        for (VARIANT& value : m_values)
            VariantClear(&value);
    }
    VARIANT& operator[](size_t index) { return m_values[index]; }
    VARIANT* Data() { return m_values.empty() ? nullptr : m_values.data(); }

private:
    std::vector<VARIANT> m_values;
};

// Zeroing the structure after the frees lets it be cleared again or reused for another attempt;
// SysFreeString accepts null.
void ClearExceptionInfo(EXCEPINFO& info)
{
    SysFreeString(info.bstrSource);
    SysFreeString(info.bstrDescription);
    SysFreeString(info.bstrHelpFile);
    info = EXCEPINFO{};
}

std::string TextOf(BSTR text)
{
    // The length comes from the BSTR itself, so text with embedded zeros is kept whole.
    return text ? FromAutomationString(
                      std::u16string_view(reinterpret_cast<const char16_t*>(text), SysStringLen(text)))
                : std::string();
}

}  // namespace

ComAutomationObject::ComAutomationObject(ComPtr<IDispatch> dispatch, std::optional<GUID> applicationIid)
    : m_dispatch(std::move(dispatch)), m_applicationIid(applicationIid)
{
}

ComAutomationObject::~ComAutomationObject()
{
    // Ends the subscriptions still open while m_dispatch and the connection points are held; the
    // results are ignored, as a destructor has nobody to report them to.
    for (auto& [cookie, point] : m_subscriptions)
        CallServer([&] { return point->Unadvise(cookie); });
}

HResult ComAutomationObject::QueryInterface(const Guid& iid, std::shared_ptr<AutomationObject>& out)
{
    out.reset();
    const std::optional<GUID> wanted = ParseGuid(iid);
    if (!wanted)
        return E_INVALIDARG;
    if (IsEqualGUID(*wanted, IID_IDispatch) || IsEqualGUID(*wanted, IID_IUnknown) ||
        (m_applicationIid && IsEqualGUID(*wanted, *m_applicationIid))) {
        // The new wrapper shares the same IDispatch but starts with no subscriptions of its own.
        out = std::make_shared<ComAutomationObject>(m_dispatch, m_applicationIid);
        return kOk;
    }
    // Any other interface must exist on the object; the calls still go
    // through IDispatch, which a dual interface begins with.
    ComPtr<IUnknown> other;
    const HRESULT found = CallServer(
        [&] { return m_dispatch->QueryInterface(*wanted, reinterpret_cast<void**>(other.Receive())); });
    if (FAILED(found))
        return found;
    ComPtr<IDispatch> dispatch;
    const HRESULT asDispatch = CallServer(
        [&] { return other->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(dispatch.Receive())); });
    if (FAILED(asDispatch))
        return asDispatch;
    // Passing the requested interface on lets the new object answer a later request for it without
    // another call to the server.
    out = std::make_shared<ComAutomationObject>(std::move(dispatch), wanted);
    return kOk;
}

HResult ComAutomationObject::GetIdOfName(std::u16string_view name, DispId& id)
{
    // GetIDsOfNames wants a writable, zero-terminated string, and a string_view promises neither.
    std::u16string terminated(name);
    auto* names = reinterpret_cast<LPOLESTR>(terminated.data());
    DISPID found = DISPID_UNKNOWN;
    const HRESULT code = CallServer(
        [&] { return m_dispatch->GetIDsOfNames(IID_NULL, &names, 1, LOCALE_SYSTEM_DEFAULT, &found); });
    id = SUCCEEDED(code) ? found : kDispIdUnknown;
    return code;
}

HResult ComAutomationObject::Invoke(DispId id, InvokeKind kind, LocaleId locale, const std::vector<Variant>& args,
                                    const std::vector<DispId>& namedArgs, Variant* result)
{
    if (namedArgs.size() > args.size())
        return kBadParamCount;
    // DISPPARAMS holds the named arguments first, in the order of their ids,
    // then the positional ones from the last to the first.
    const size_t count = args.size();
    const size_t named = namedArgs.size();
    ComArguments values(count);
    for (size_t i = 0; i < count; ++i) {
        // With four arguments of which the first is named, i = 0 goes to slot 0 and i = 1, 2, 3 go
        // to slots 3, 2, 1. The caller therefore passes the named arguments first, in step with
        // namedArgs.
        const size_t slot = i < named ? i : count - 1 - (i - named);
        const HResult converted = ToComVariant(args[i], values[slot]);
        if (Failed(converted))
            return converted;
    }
    std::vector<DISPID> namedIds(namedArgs.begin(), namedArgs.end());

    DISPPARAMS parameters{};
    parameters.rgvarg = values.Data();
    parameters.cArgs = static_cast<UINT>(count);
    parameters.rgdispidNamedArgs = namedIds.empty() ? nullptr : namedIds.data();
    parameters.cNamedArgs = static_cast<UINT>(named);

    VARIANT returned;
    VariantInit(&returned);
    EXCEPINFO exception{};
    const HRESULT code = CallServer([&] {
        // A busy server can make CallServer run this again, so whatever an earlier attempt left is
        // freed before the server writes here anew.
        VariantClear(&returned);
        ClearExceptionInfo(exception);
        UINT argumentError = 0;
        return m_dispatch->Invoke(id, IID_NULL, locale, static_cast<WORD>(kind), &parameters,
                                  result ? &returned : nullptr, &exception, &argumentError);
    });
    // Drops the words of an earlier call, so that a success or a failure without an exception
    // leaves none behind.
    ClearLastServerException();
    if (code == DISP_E_EXCEPTION) {
        // A server may postpone filling in the strings; they must be fetched before they are read.
        if (exception.pfnDeferredFillIn)
            exception.pfnDeferredFillIn(&exception);
        SetLastServerException({TextOf(exception.bstrSource), TextOf(exception.bstrDescription)});
        ClearExceptionInfo(exception);
    }
    HResult outcome = code;
    // The caller's result is written only after a successful call; a return value that cannot be
    // converted turns that success into the conversion's error.
    if (SUCCEEDED(code) && result)
        outcome = FromComVariant(returned, *result);
    VariantClear(&returned);
    return outcome;
}

HResult ComAutomationObject::Subscribe(const Guid& eventIid, uint32_t& cookie)
{
    cookie = 0;
    const std::optional<GUID> events = ParseGuid(eventIid);
    if (!events)
        return E_INVALIDARG;
    ComPtr<IConnectionPointContainer> container;
    HRESULT code = CallServer([&] {
        return m_dispatch->QueryInterface(IID_IConnectionPointContainer,
                                          reinterpret_cast<void**>(container.Receive()));
    });
    if (FAILED(code))
        return code;
    ComPtr<IConnectionPoint> point;
    code = CallServer([&] { return container->FindConnectionPoint(*events, point.Receive()); });
    if (FAILED(code))
        return code;
    // The sink starts with one reference, which this pointer adopts. After a successful Advise the
    // server's own reference keeps the sink alive; after a failure it is deleted on return.
    ComPtr<IUnknown> sink(new ComEventSink(*events));
    DWORD advised = 0;
    code = CallServer([&] { return point->Advise(sink.Get(), &advised); });
    if (FAILED(code))
        return code;
    cookie = advised;
    // The same connection point that issued the cookie must receive the Unadvise, so it is kept
    // under that cookie.
    m_subscriptions[advised] = std::move(point);
    return kOk;
}

HResult ComAutomationObject::Unsubscribe(uint32_t cookie)
{
    const auto found = m_subscriptions.find(cookie);
    if (found == m_subscriptions.end())
        return CONNECT_E_NOCONNECTION;
    const HRESULT code = CallServer([&] { return found->second->Unadvise(cookie); });
    // The entry goes even when Unadvise fails, so the destructor does not try again and a second
    // Unsubscribe gives CONNECT_E_NOCONNECTION.
    m_subscriptions.erase(found);
    return code;
}

}  // namespace velmora::automation
