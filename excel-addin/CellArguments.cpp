/*
 * Turns a value received from Excel into the argument type of the amount conversion, choosing by
 * the type bits with the memory flags masked off. Texts are re-encoded from UTF-16 to UTF-8 on the
 * way.
 */
#include "CellArguments.h"

#include "XllStrings.h"

namespace velmora::xll {
namespace {

std::string TextOf(const XLOPER12& value)
{
    const XCHAR* counted = value.val.str;
    if (counted == nullptr)
        return {};
    // The first unit is the length, not a character: "12" arrives as 2, '1', '2', so the text
    // starts at index 1.
    const auto length = static_cast<uint16_t>(counted[0]);
    std::u16string utf16(length, u'\0');
    for (size_t i = 0; i < length; ++i)
        utf16[i] = static_cast<char16_t>(counted[i + 1]);
    return Utf16ToUtf8(utf16);
}

}  // namespace

std::optional<office::CellArgument> CellArgumentOf(const XLOPER12& value)
{
    switch (value.xltype & kTypeBits) {
    case xltypeNum:
        return value.val.num;
    case xltypeInt:
        return static_cast<double>(value.val.w);
    case xltypeStr:
        return TextOf(value);
    case xltypeMissing:
        return office::Omitted{};
    case xltypeNil:
        return 0.0;
    // The recursion goes one level deep at most, since an array inside the array is refused.
    case xltypeMulti:
        // A one-cell range stands for its value.
        if (value.val.array.rows == 1 && value.val.array.columns == 1 && value.val.array.lparray != nullptr &&
            (value.val.array.lparray[0].xltype & kTypeBits) != xltypeMulti)
            return CellArgumentOf(value.val.array.lparray[0]);
        return std::nullopt;
    default:
        // Errors, booleans, references and whatever else is no amount.
        return std::nullopt;
    }
}

}  // namespace velmora::xll
