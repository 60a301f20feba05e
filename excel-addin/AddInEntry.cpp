// The exports Excel looks for in an .xll: the add-in's open and close
// functions, the memory protocol, the add-in manager's name, and the
// worksheet function under its two names.
#include "CellArguments.h"
#include "ExcelCallback.h"
#include "FunctionRegistration.h"
#include "ReturnValues.h"
#include "XllStrings.h"
#include "conversion/AmountFunction.h"
#include "texts/AddInDescriptions.h"

#include <string>

using namespace velmora;
using namespace velmora::xll;

namespace {

std::u16string ModulePath()
{
    XLOPER12 name{};
    if (CallExcel(xlGetName, &name, {}) != xlretSuccess)
        return {};
    std::u16string path;
    if ((name.xltype & kTypeBits) == xltypeStr && name.val.str != nullptr)
        path.assign(name.val.str + 1, name.val.str + 1 + static_cast<uint16_t>(name.val.str[0]));
    CallExcel(xlFree, nullptr, {&name});
    return path;
}

XLOPER12* AmountInWords(const XLOPER12* amount, const XLOPER12* mode, const XLOPER12* rate)
{
    if (amount == nullptr || mode == nullptr || rate == nullptr)
        return ReturnError(xlerrValue);
    const auto amountArgument = CellArgumentOf(*amount);
    const auto modeArgument = CellArgumentOf(*mode);
    const auto rateArgument = CellArgumentOf(*rate);
    if (!amountArgument || !modeArgument || !rateArgument)
        return ReturnError(xlerrValue);
    try {
        const auto phrase = office::AmountInWordsPhrase(*amountArgument, *modeArgument, *rateArgument);
        return phrase ? ReturnText(*phrase) : ReturnError(xlerrValue);
    } catch (...) {
        // Nothing may leave a function Excel calls.
        return ReturnError(xlerrValue);
    }
}

}  // namespace

#define VELMORA_XLL_EXPORT extern "C" __declspec(dllexport)

VELMORA_XLL_EXPORT int __stdcall xlAutoOpen()
{
    try {
        const std::u16string path = ModulePath();
        return !path.empty() && RegisterFunctions(path) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

VELMORA_XLL_EXPORT int __stdcall xlAutoClose()
{
    try {
        DeleteFunctionNames();
    } catch (...) {
        // Excel unregisters the functions all the same.
    }
    return 1;
}

VELMORA_XLL_EXPORT void __stdcall xlAutoFree12(XLOPER12* value)
{
    FreeReturnedValue(value);
}

// The name the add-in manager shows, for action 1; #VALUE! for any other.
VELMORA_XLL_EXPORT XLOPER12* __stdcall xlAddInManagerInfo12(XLOPER12* action)
{
    const bool nameAsked = action != nullptr &&
                           (((action->xltype & kTypeBits) == xltypeNum && action->val.num == 1) ||
                            ((action->xltype & kTypeBits) == xltypeInt && action->val.w == 1));
    try {
        return nameAsked ? ReturnText(velmora::office::kExcelAddInName) : ReturnError(xlerrValue);
    } catch (...) {
        return ReturnError(xlerrValue);
    }
}

VELMORA_XLL_EXPORT XLOPER12* __stdcall AmountInWordsXl(XLOPER12* amount, XLOPER12* mode, XLOPER12* rate)
{
    return AmountInWords(amount, mode, rate);
}

VELMORA_XLL_EXPORT XLOPER12* __stdcall AmountInWordsRuXl(XLOPER12* amount, XLOPER12* mode, XLOPER12* rate)
{
    return AmountInWords(amount, mode, rate);
}
