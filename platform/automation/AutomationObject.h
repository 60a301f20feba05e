#pragma once

#include "ResultCode.h"
#include "Variant.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::automation {

using DispId = int32_t;
inline constexpr DispId kDispIdPropertyPut = -3;  // DISPID_PROPERTYPUT
inline constexpr DispId kDispIdUnknown = -1;

using LocaleId = uint32_t;
inline constexpr LocaleId kLocaleSystemDefault = 0x0800;  // LOCALE_SYSTEM_DEFAULT
inline constexpr LocaleId kLocaleNeutral = 0;

enum class InvokeKind : uint16_t {
    Method = 1,       // DISPATCH_METHOD
    PropertyGet = 2,  // DISPATCH_PROPERTYGET
    PropertyPut = 4,  // DISPATCH_PROPERTYPUT
};

// Interface and class identifiers in their registry form,
// "{000209FF-0000-0000-C000-000000000046}".
using Guid = std::string;

// An object of a running application, reached by late binding in the manner
// of IDispatch. Backends (fakes in tests, LibreOffice, COM) implement it.
class AutomationObject {
public:
    virtual ~AutomationObject() = default;

    // The interface iid of this object (itself or another view of it).
    virtual HResult QueryInterface(const Guid& iid, std::shared_ptr<AutomationObject>& out) = 0;

    virtual HResult GetIdOfName(std::u16string_view name, DispId& id) = 0;

    // Arguments are given in their natural order, first argument first (COM
    // itself passes them right to left; its backend reverses them). namedArgs
    // names the leading arguments, as DISPPARAMS.rgdispidNamedArgs does.
    // result may be null when no result is wanted.
    virtual HResult Invoke(DispId id, InvokeKind kind, LocaleId locale, const std::vector<Variant>& args,
                           const std::vector<DispId>& namedArgs, Variant* result) = 0;

    // Subscribes to the event interface iid; no event is handled. cookie
    // identifies the subscription for Unsubscribe.
    virtual HResult Subscribe(const Guid& eventIid, uint32_t& cookie) = 0;
    virtual HResult Unsubscribe(uint32_t cookie) = 0;

    // Late-bound helpers by name, in the neutral locale.
    HResult GetProperty(std::u16string_view name, Variant& result);
    HResult PutProperty(std::u16string_view name, const Variant& value);
    HResult CallMethod(std::u16string_view name, const std::vector<Variant>& args, Variant* result = nullptr);
    // A property put by dispatch id: one argument named DISPID_PROPERTYPUT.
    HResult PutPropertyById(DispId id, const Variant& value, LocaleId locale, Variant* result = nullptr);
};

}  // namespace velmora::automation
