#include "AnsiText.h"

#include <windows.h>

namespace velmora {

namespace {

std::u16string MultiByteToUtf16(UINT codePage, DWORD flags, std::string_view text)
{
    if (text.empty())
        return {};
    const int length = MultiByteToWideChar(codePage, flags, text.data(), static_cast<int>(text.size()), nullptr, 0);
    if (length <= 0)
        return {};
    std::u16string result(static_cast<size_t>(length), u'\0');
    MultiByteToWideChar(codePage, flags, text.data(), static_cast<int>(text.size()),
                        reinterpret_cast<wchar_t*>(result.data()), length);
    return result;
}

std::string Utf16ToUtf8(std::u16string_view text)
{
    if (text.empty())
        return {};
    const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
    const int size = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide, size, nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        return {};
    std::string result(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, size, result.data(), length, nullptr, nullptr);
    return result;
}

}  // namespace

std::u16string AnsiToUtf16(std::string_view ansi)
{
    return MultiByteToUtf16(CP_ACP, MB_PRECOMPOSED, ansi);
}

std::string AnsiToUtf8(std::string_view ansi)
{
    return Utf16ToUtf8(AnsiToUtf16(ansi));
}

}  // namespace velmora
