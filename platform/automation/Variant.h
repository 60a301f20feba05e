#pragma once

#include "ResultCode.h"

#include <cstdint>
#include <memory>
#include <string>

namespace velmora::automation {

class AutomationObject;

// An automation value: empty, a 16-bit boolean (true is -1), a 32-bit
// integer, a UTF-16 string, an object, or an error code (an omitted optional
// argument is the error DISP_E_PARAMNOTFOUND).
struct Variant {
    enum class Type { Empty, Bool, Int, String, Object, Error };

    static constexpr int16_t kTrue = -1;
    static constexpr int16_t kFalse = 0;

    Type type = Type::Empty;
    int16_t boolValue = kFalse;
    int32_t intValue = 0;
    std::u16string stringValue;
    std::shared_ptr<AutomationObject> objectValue;
    HResult errorValue = kOk;

    static Variant Empty() { return {}; }
    static Variant FromBool(bool value)
    {
        Variant v;
        v.type = Type::Bool;
        v.boolValue = value ? kTrue : kFalse;
        return v;
    }
    static Variant FromInt(int32_t value)
    {
        Variant v;
        v.type = Type::Int;
        v.intValue = value;
        return v;
    }
    static Variant FromString(std::u16string value)
    {
        Variant v;
        v.type = Type::String;
        v.stringValue = std::move(value);
        return v;
    }
    static Variant FromObject(std::shared_ptr<AutomationObject> value)
    {
        Variant v;
        v.type = Type::Object;
        v.objectValue = std::move(value);
        return v;
    }
    static Variant FromError(HResult code)
    {
        Variant v;
        v.type = Type::Error;
        v.errorValue = code;
        return v;
    }
    static Variant Omitted() { return FromError(kParamNotFound); }
};

}  // namespace velmora::automation
