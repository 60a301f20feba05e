#pragma once

#include <windows.h>

#include <cstring>
#include <string>

namespace velmora::testing {

// Puts text on the clipboard as Unicode text, as another program would; waits
// a second at most for a clipboard that another process holds open.
inline void PutUnicodeTextOnClipboard(const std::wstring& text)
{
    for (int attempt = 0; attempt < 40 && !OpenClipboard(nullptr); ++attempt)
        Sleep(25);
    EmptyClipboard();
    const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

}  // namespace velmora::testing
