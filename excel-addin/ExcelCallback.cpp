#include "ExcelCallback.h"

#include <windows.h>

#include <vector>

namespace velmora::xll {
namespace {

Excel12Callback HostCallback()
{
    // Excel is the process's main module; it stays loaded as long as we are.
    static const auto callback = reinterpret_cast<Excel12Callback>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(nullptr), kCallbackName)));
    return callback;
}

}  // namespace

int CallExcel(int function, XLOPER12* result, std::initializer_list<XLOPER12*> arguments)
{
    const Excel12Callback callback = HostCallback();
    if (callback == nullptr)
        return xlretFailed;
    std::vector<XLOPER12*> list(arguments);
    return callback(function, static_cast<int>(list.size()), list.data(), result);
}

}  // namespace velmora::xll
