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

// usedDefault is only asked of code pages that support it (not UTF-8).
std::string Utf16ToMultiByte(UINT codePage, DWORD flags, std::u16string_view text, BOOL* usedDefault)
{
    if (text.empty())
        return {};
    const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
    const int size = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(codePage, flags, wide, size, nullptr, 0, nullptr, usedDefault);
    if (length <= 0)
        return {};
    std::string result(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(codePage, flags, wide, size, result.data(), length, nullptr, usedDefault);
    return result;
}

}  // namespace

std::u16string AnsiToUtf16(std::string_view ansi)
{
    return MultiByteToUtf16(CP_ACP, MB_PRECOMPOSED, ansi);
}

std::optional<std::string> Utf16ToAnsi(std::u16string_view utf16)
{
    BOOL usedDefault = FALSE;
    std::string result = Utf16ToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, utf16, &usedDefault);
    if (usedDefault || (result.empty() && !utf16.empty()))
        return std::nullopt;
    return result;
}

std::string AnsiToUtf8(std::string_view ansi)
{
    return Utf16ToMultiByte(CP_UTF8, 0, AnsiToUtf16(ansi), nullptr);
}

std::optional<std::string> Utf8ToAnsi(std::string_view utf8)
{
    const std::u16string utf16 = MultiByteToUtf16(CP_UTF8, MB_ERR_INVALID_CHARS, utf8);
    if (utf16.empty() && !utf8.empty())
        return std::nullopt;
    return Utf16ToAnsi(utf16);
}

}  // namespace velmora
