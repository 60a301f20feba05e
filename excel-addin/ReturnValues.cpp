/*
 * Prepares the results that worksheet calls return and frees them afterwards. A text gets a new
 * buffer and the xlbitDLLFree mark, by which FreeReturnedValue later knows that there is something
 * to delete.
 */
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
    // UTF-16 takes at most one unit per UTF-8 byte; the length goes first.
    auto* counted = new XCHAR[utf8.size() + 1];
    const size_t length = WriteUtf16(utf8, counted + 1);
    // Checked in UTF-16 units after the conversion, since bytes would overstate it: 20000 Cyrillic
    // letters take 40000 bytes but only 20000 units.
    if (length > static_cast<size_t>(kMaxStringLength)) {
        delete[] counted;
        return ReturnError(xlerrValue);
    }
    counted[0] = static_cast<XCHAR>(length);
    t_result = {};
    t_result.val.str = counted;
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
    // This clears the xlbitDLLFree mark too, so a second call with the same value returns at the
    // first test.
    value->xltype = xltypeNil;
}

}  // namespace velmora::xll
