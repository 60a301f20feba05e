/*
 * Builds access by name on top of the backend's GetIdOfName and Invoke: a name is resolved to an
 * id first, and a failure there is returned without invoking anything. Each helper clears the last
 * server exception before it starts, so an earlier call's details are not taken for its own.
 */
#include "AutomationObject.h"

#include "ServerException.h"

namespace velmora::automation {

HResult AutomationObject::GetProperty(std::u16string_view name, Variant& result)
{
    ClearLastServerException();
    DispId id = kDispIdUnknown;
    if (HResult code = GetIdOfName(name, id); Failed(code))
        return code;
    return Invoke(id, InvokeKind::PropertyGet, kLocaleNeutral, {}, {}, &result);
}

HResult AutomationObject::PutProperty(std::u16string_view name, const Variant& value)
{
    ClearLastServerException();
    DispId id = kDispIdUnknown;
    if (HResult code = GetIdOfName(name, id); Failed(code))
        return code;
    return PutPropertyById(id, value, kLocaleNeutral);
}

HResult AutomationObject::CallMethod(std::u16string_view name, const std::vector<Variant>& args, Variant* result)
{
    ClearLastServerException();
    DispId id = kDispIdUnknown;
    if (HResult code = GetIdOfName(name, id); Failed(code))
        return code;
    return Invoke(id, InvokeKind::Method, kLocaleNeutral, args, {}, result);
}

HResult AutomationObject::PutPropertyById(DispId id, const Variant& value, LocaleId locale, Variant* result)
{
    ClearLastServerException();
    // The new value is the only argument and carries the property-put name, as IDispatch requires
    // for a put.
    return Invoke(id, InvokeKind::PropertyPut, locale, {value}, {kDispIdPropertyPut}, result);
}

}  // namespace velmora::automation
