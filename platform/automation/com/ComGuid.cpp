/*
 * Converts GUID text to binary through CLSIDFromString, which needs a zero-terminated wide string;
 * any failure there becomes nullopt.
 */
#include "ComGuid.h"

#include "platform/automation/AutomationString.h"

#include <objbase.h>

namespace velmora::automation {

std::optional<GUID> ParseGuid(const Guid& text)
{
    std::u16string wide = ToAutomationString(text);
    GUID guid{};
    if (FAILED(CLSIDFromString(reinterpret_cast<LPCOLESTR>(wide.c_str()), &guid)))
        return std::nullopt;
    return guid;
}

}  // namespace velmora::automation
