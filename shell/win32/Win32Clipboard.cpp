#include "Win32Clipboard.h"

#include "WideText.h"

#include <cstring>
#include <stdexcept>

namespace velmora::win32 {
namespace {

// Another program may hold the clipboard for a moment; it is asked for a
// bounded number of times.
constexpr int kOpenAttempts = 20;
constexpr DWORD kOpenRetryMilliseconds = 25;

bool OpenClipboardWithRetry(HWND owner)
{
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        if (OpenClipboard(owner))
            return true;
        Sleep(kOpenRetryMilliseconds);
    }
    return false;
}

struct ClipboardOpen {
    ~ClipboardOpen() { CloseClipboard(); }
};

}  // namespace

void Win32Clipboard::SetText(const std::string& text)
{
    const std::wstring wide = Widen(text);
    const size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    if (!OpenClipboardWithRetry(m_owner))
        throw std::runtime_error("Не удается открыть буфер обмена");
    ClipboardOpen open;
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory)
        throw std::runtime_error("Не удается поместить текст в буфер обмена");
    std::memcpy(GlobalLock(memory), wide.c_str(), bytes);
    GlobalUnlock(memory);
    EmptyClipboard();
    if (!SetClipboardData(CF_UNICODETEXT, memory)) {
        GlobalFree(memory);
        throw std::runtime_error("Не удается поместить текст в буфер обмена");
    }
}

std::string Win32Clipboard::Text()
{
    if (!OpenClipboardWithRetry(m_owner))
        return {};
    ClipboardOpen open;
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    if (!data)
        return {};
    const auto* text = static_cast<const wchar_t*>(GlobalLock(data));
    if (!text)
        return {};
    // The block may be larger than the text; the text ends at its first zero.
    const size_t capacity = GlobalSize(data) / sizeof(wchar_t);
    size_t length = 0;
    while (length < capacity && text[length] != L'\0')
        ++length;
    std::string result = Narrow(std::wstring_view(text, length));
    GlobalUnlock(data);
    return result;
}

}  // namespace velmora::win32
