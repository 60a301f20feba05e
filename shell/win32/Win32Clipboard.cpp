/*
 * Puts text on the Windows clipboard and reads it back. SetText fills its memory block before
 * opening the clipboard, so other programs are shut out only while the old contents are replaced.
 * Failures to write raise Exception, whereas failures to read give empty text.
 */
#include "Win32Clipboard.h"

#include "platform/runtime/Exceptions.h"
#include "texts/ShellTexts.h"

#include <windows.h>

#include <cstring>
#include <string>

namespace velmora {

namespace {

// Another program may hold the clipboard for a moment; we try a few times.
bool OpenTheClipboard()
{
    // Twenty attempts with a pause of 10 ms after each failure block the calling thread for about
    // 200 ms at worst.
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (OpenClipboard(nullptr))
            return true;
        Sleep(10);
    }
    return false;
}

std::wstring ToWide(const std::string& utf8)
{
    if (utf8.empty())
        return {};
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
    return wide;
}

std::string ToUtf8(const wchar_t* wide)
{
    // With a source length of -1 the result counts the terminating zero: "ab" gives 3, empty text
    // gives 1 and a failure gives 0.
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 1)
        return {};
    std::string utf8(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8.data(), length, nullptr, nullptr);
    utf8.pop_back();  // the terminating zero
    return utf8;
}

}  // namespace

void Win32Clipboard::SetText(const std::string& text)
{
    const std::wstring wide = ToWide(text);
    // CF_UNICODETEXT must end with a zero, so "ab" takes 6 bytes.
    const size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory)
        throw Exception(kClipboardOutOfMemoryMessage);
    std::memcpy(GlobalLock(memory), wide.c_str(), bytes);
    GlobalUnlock(memory);
    if (!OpenTheClipboard()) {
        GlobalFree(memory);
        throw Exception(kClipboardBusyMessage);
    }
    EmptyClipboard();
    const bool placed = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    // Once placed, the block belongs to the system and must not be freed here; after a refusal it
    // is still ours.
    if (!placed) {
        GlobalFree(memory);
        throw Exception(kClipboardRefusedTextMessage);
    }
}

std::string Win32Clipboard::Text()
{
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenTheClipboard())
        return {};
    std::string text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
            // The text is copied before the clipboard is closed, because the handle belongs to the
            // clipboard.
            text = ToUtf8(wide);
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

uint64_t Win32Clipboard::ChangeCount()
{
    return GetClipboardSequenceNumber();
}

}  // namespace velmora
