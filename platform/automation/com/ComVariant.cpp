/*
 * Converts values between Variant and COM's VARIANT, one function per direction, each switching on
 * the source's type tag. Outgoing values own what they carry, a fresh BSTR or an added reference,
 * so that VariantClear can release it. Incoming values leave the source VARIANT as it was. An
 * object can go out only as a ComAutomationObject, the same wrapper that incoming interface
 * pointers get.
 */
#include "ComVariant.h"

#include "ComAutomationObject.h"
#include "ComPtr.h"

#include <oleauto.h>

namespace velmora::automation {

namespace {

HResult ObjectToComVariant(const std::shared_ptr<AutomationObject>& object, VARIANT& out)
{
    if (!object) {
        out.vt = VT_DISPATCH;
        out.pdispVal = nullptr;
        return kOk;
    }
    // Only this wrapper has an IDispatch to hand over. On a mismatch out is still VT_EMPTY from
    // the caller's VariantInit, so clearing it does nothing.
    auto* comObject = dynamic_cast<ComAutomationObject*>(object.get());
    if (!comObject)
        return kTypeMismatch;
    out.vt = VT_DISPATCH;
    out.pdispVal = comObject->Dispatch();
    // VariantClear releases a VT_DISPATCH pointer; without this reference it would take the one
    // the wrapper holds.
    out.pdispVal->AddRef();
    return kOk;
}

Variant ObjectFromUnknown(IUnknown* unknown)
{
    if (!unknown)
        return Variant::FromObject(nullptr);
    ComPtr<IDispatch> dispatch;
    if (FAILED(unknown->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(dispatch.Receive()))) || !dispatch)
        return Variant::FromObject(nullptr);
    return Variant::FromObject(std::make_shared<ComAutomationObject>(std::move(dispatch)));
}

// Lists types of at most 32 bits. The 64-bit integers, floating-point numbers, dates and currency
// are left out, so FromComVariant refuses them instead of letting VariantChangeType round or parse
// them.
bool IsIntegerType(VARTYPE type)
{
    switch (type) {
    case VT_I1:
    case VT_I2:
    case VT_I4:
    case VT_INT:
    case VT_UI1:
    case VT_UI2:
    case VT_UI4:
    case VT_UINT:
        return true;
    default:
        return false;
    }
}

}  // namespace

HResult ToComVariant(const Variant& value, VARIANT& out)
{
    // Overwrites out without freeing it, so out must not own a string or reference on entry.
    VariantInit(&out);
    switch (value.type) {
    case Variant::Type::Empty:
        return kOk;
    case Variant::Type::Bool:
        out.vt = VT_BOOL;
        out.boolVal = value.boolValue != Variant::kFalse ? VARIANT_TRUE : VARIANT_FALSE;
        return kOk;
    case Variant::Type::Int:
        out.vt = VT_I4;
        out.lVal = value.intValue;
        return kOk;
    case Variant::Type::String: {
        // The explicit length keeps embedded null characters, which a scan for a terminator would
        // cut off.
        BSTR text = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(value.stringValue.data()),
                                      static_cast<UINT>(value.stringValue.size()));
        if (!text)
            return E_OUTOFMEMORY;
        out.vt = VT_BSTR;
        out.bstrVal = text;
        return kOk;
    }
    case Variant::Type::Object:
        return ObjectToComVariant(value.objectValue, out);
    case Variant::Type::Error:
        out.vt = VT_ERROR;
        out.scode = value.errorValue;
        return kOk;
    }
    return kTypeMismatch;
}

HResult FromComVariant(const VARIANT& value, Variant& out)
{
    // Follows a reference to another VARIANT. With a null pointer the tag matches no case below
    // and ends as a type mismatch.
    if (value.vt == (VT_BYREF | VT_VARIANT) && value.pvarVal)
        return FromComVariant(*value.pvarVal, out);
    switch (value.vt) {
    case VT_EMPTY:
    // Null and Empty merge here, so a VT_NULL sent back through ToComVariant returns as VT_EMPTY.
    case VT_NULL:
        out = Variant::Empty();
        return kOk;
    case VT_BOOL:
        out = Variant::FromBool(value.boolVal != VARIANT_FALSE);
        return kOk;
    case VT_BSTR:
        // A null BSTR counts as an empty string.
        out = Variant::FromString(value.bstrVal ? std::u16string(reinterpret_cast<const char16_t*>(value.bstrVal),
                                                                 SysStringLen(value.bstrVal))
                                                : std::u16string());
        return kOk;
    case VT_DISPATCH:
        if (value.pdispVal)
            value.pdispVal->AddRef();
        out = Variant::FromObject(value.pdispVal ? std::make_shared<ComAutomationObject>(ComPtr(value.pdispVal))
                                                 : nullptr);
        return kOk;
    case VT_UNKNOWN:
        out = ObjectFromUnknown(value.punkVal);
        return kOk;
    case VT_ERROR:
        out = Variant::FromError(value.scode);
        return kOk;
    default:
        break;
    }
    if (!IsIntegerType(value.vt))
        return kTypeMismatch;
    VARIANT integer;
    VariantInit(&integer);
    // Range-checks as it converts: a VT_UI4 of 7 becomes 7, while 4294967295 does not fit VT_I4
    // and returns the overflow error. The VT_I4 result owns nothing, so it needs no VariantClear.
    const HRESULT changed = VariantChangeType(&integer, const_cast<VARIANT*>(&value), 0, VT_I4);
    if (FAILED(changed))
        return changed;
    out = Variant::FromInt(integer.lVal);
    return kOk;
}

}  // namespace velmora::automation
