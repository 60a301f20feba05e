#pragma once

#include "platform/automation/Variant.h"

#include <oaidl.h>

namespace velmora::automation {

// Our Variant as a COM VARIANT: booleans as VARIANT_BOOL, strings as BSTRs,
// objects as IDispatch (only objects of the COM backend can be passed), error
// codes as VT_ERROR. The caller clears out with VariantClear.
HResult ToComVariant(const Variant& value, VARIANT& out);

// A COM VARIANT as our Variant: integer types as Int, IUnknown as the IDispatch
// it gives (an object with no IDispatch, or a null pointer, is an Object
// variant holding nothing). Types the object model has no place for are a
// type mismatch.
HResult FromComVariant(const VARIANT& value, Variant& out);

}  // namespace velmora::automation
