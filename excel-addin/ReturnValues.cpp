#include "ReturnValues.h"

#include "XllStrings.h"

namespace velmora::xll {
namespace {

thread_local XLOPER12 t_result{};

}  // namespace

XCHAR* NewCountedString(std::u16string_view text)
{
    auto* counted = new XCHAR[text.size() + 1];
    counted[0] = static_cast<XCHAR>(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        counted[i + 1] = static_cast<XCHAR>(text[i]);
    return counted;
}

XLOPER12* ReturnText(std::string_view utf8)
{
    const std::u16string text = Utf8ToUtf16(utf8);
    if (text.size() > static_cast<size_t>(kMaxStringLength))
        return ReturnError(xlerrValue);
    t_result = {};
    t_result.val.str = NewCountedString(text);
    t_result.xltype = xltypeStr | xlbitDLLFree;
    return &t_result;
}

XLOPER12* ReturnError(int error)
{
    t_result = {};
    t_result.val.err = error;
    t_result.xltype = xltypeErr;
    return &t_result;
}

void FreeReturnedValue(XLOPER12* value)
{
    if (value == nullptr || (value->xltype & xlbitDLLFree) == 0)
        return;
    if ((value->xltype & kTypeBits) == xltypeStr) {
        delete[] value->val.str;
        value->val.str = nullptr;
    }
    value->xltype = xltypeNil;
}

}  // namespace velmora::xll
