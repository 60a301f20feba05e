/*
 * Reads one string from the version resource of the running executable, converted to UTF-8. A
 * failure at any step gives an empty string.
 */
#include "VersionInfo.h"

#include "WideText.h"

#include <windows.h>

#include <vector>

namespace velmora::win32 {

std::string ProgramVersionString(const char* key)
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        // A length equal to the buffer size means the path was cut off, so the buffer doubles,
        // from 260 to 520 and so on, and the call is repeated.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    if (size == 0)
        return {};
    std::vector<unsigned char> block(size);
    if (!GetFileVersionInfoW(path.c_str(), 0, size, block.data()))
        return {};
    const std::wstring query = L"\\StringFileInfo\\041904E3\\" + Widen(key);
    void* value = nullptr;
    UINT valueLength = 0;
    if (!VerQueryValueW(block.data(), query.c_str(), &value, &valueLength) || !value || valueLength == 0)
        return {};
    std::wstring_view text(static_cast<const wchar_t*>(value), valueLength);
    // The reported length can include the terminating zero, which must not end up inside the
    // result.
    while (!text.empty() && text.back() == L'\0')
        text.remove_suffix(1);
    return Narrow(text);
}

}  // namespace velmora::win32
