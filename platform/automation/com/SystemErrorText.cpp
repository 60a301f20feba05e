/*
 * Looks up a result code's message in the system's tables, trims its end and converts it for the
 * caller.
 */
#include "SystemErrorText.h"

#include "platform/automation/AutomationString.h"

#include <windows.h>

namespace velmora::automation {

std::string SystemErrorText(HResult code)
{
    wchar_t* buffer = nullptr;
    // With ALLOCATE_BUFFER the system stores a new buffer's address through the cast pointer, to
    // be freed with LocalFree. IGNORE_INSERTS leaves placeholders such as %1 as text, since no
    // arguments are given.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    if (length == 0 || !buffer)
        return {};
    std::u16string text(reinterpret_cast<const char16_t*>(buffer), length);
    LocalFree(buffer);
    while (!text.empty() && (text.back() <= u' ' || text.back() == u'.'))
        text.pop_back();
    return FromAutomationString(text);
}

}  // namespace velmora::automation
