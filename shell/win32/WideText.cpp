/*
 * Converts between UTF-8 and UTF-16, and reads and sets window texts on top of that. Each
 * converter calls the API twice, first for the length and then to fill a string of that size.
 */
#include "WideText.h"

namespace velmora::win32 {

std::wstring Widen(std::string_view utf8)
{
    // The API treats a source length of zero as an error, so empty text returns early.
    if (utf8.empty())
        return {};
    const int size = static_cast<int>(utf8.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring result(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, result.data(), length);
    return result;
}

std::string Narrow(std::wstring_view utf16)
{
    if (utf16.empty())
        return {};
    const int size = static_cast<int>(utf16.size());
    const int length = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, result.data(), length, nullptr, nullptr);
    return result;
}

std::string WindowText(HWND window)
{
    const int length = GetWindowTextLengthW(window);
    if (length <= 0)
        return {};
    // One more unit for the terminating zero: "abc" has length 3, needs a buffer of 4 and gives a
    // copied count of 3.
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
    return Narrow(text);
}

void SetWindowTextUtf8(HWND window, std::string_view text)
{
    SetWindowTextW(window, Widen(text).c_str());
}

}  // namespace velmora::win32
