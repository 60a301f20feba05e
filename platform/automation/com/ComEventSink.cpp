/*
 * Gives a server an IDispatch to deliver events to, accepting each event and doing nothing with
 * it. The object lives by its reference count and must be created with new, because the last
 * Release deletes it.
 */
#include "ComEventSink.h"

namespace velmora::automation {

ComEventSink::ComEventSink(const GUID& eventIid) : m_eventIid(eventIid) {}

HRESULT STDMETHODCALLTYPE ComEventSink::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    // The event interface is answered with the plain IDispatch pointer, so its events have to
    // arrive through Invoke.
    if (IsEqualGUID(iid, IID_IUnknown) || IsEqualGUID(iid, IID_IDispatch) || IsEqualGUID(iid, m_eventIid)) {
        *object = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE ComEventSink::AddRef()
{
    return ++m_references;
}

ULONG STDMETHODCALLTYPE ComEventSink::Release()
{
    // The count is copied first, since no member may be read after the delete.
    const ULONG left = --m_references;
    if (left == 0)
        delete this;
    return left;
}

HRESULT STDMETHODCALLTYPE ComEventSink::GetTypeInfoCount(UINT* count)
{
    if (!count)
        return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE ComEventSink::GetTypeInfo(UINT, LCID, ITypeInfo** info)
{
    if (info)
        *info = nullptr;
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE ComEventSink::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*)
{
    return E_NOTIMPL;
}

// Reports success for any event, leaving a requested result empty.
HRESULT STDMETHODCALLTYPE ComEventSink::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*,
                                               UINT*)
{
    if (result)
        VariantInit(result);
    return S_OK;
}

}  // namespace velmora::automation
