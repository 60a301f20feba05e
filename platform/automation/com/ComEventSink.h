#pragma once

#include <oaidl.h>

#include <atomic>

namespace velmora::automation {

// The receiver of an application's events: it subscribes to the event
// interface and handles no event. Reference counted; starts at one.
class ComEventSink : public IDispatch {
public:
    explicit ComEventSink(const GUID& eventIid);
    virtual ~ComEventSink() = default;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,
                                     VARIANT* result, EXCEPINFO* exception, UINT* argumentError) override;

private:
    GUID m_eventIid;
    std::atomic<ULONG> m_references{1};
};

}  // namespace velmora::automation
