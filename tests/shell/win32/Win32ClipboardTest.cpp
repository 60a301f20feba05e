// The Windows clipboard: its text both ways as Unicode, and a change seen in its
// sequence number whatever was put there.
#include "shell/win32/Win32Clipboard.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace velmora {
namespace {

std::wstring Utf16(const std::string& utf8)
{
    std::wstring wide(utf8.size(), L'\0');
    wide.resize(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                                    static_cast<int>(wide.size())));
    return wide;
}

TEST(Win32Clipboard, KeepsUnicodeTextThatTheAnsiCodePageLacks)
{
    Win32Clipboard clipboard;
    const std::string phrase = "1 234,50 руб. (Одна тысяча двести тридцать четыре рубля, 50 коп.) → №1 ∑";
    clipboard.SetText(phrase);
    EXPECT_EQ(clipboard.Text(), phrase);

    // Other programs read it as Unicode text too.
    ASSERT_TRUE(OpenClipboard(nullptr));
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    ASSERT_NE(data, nullptr);
    const std::wstring stored(static_cast<const wchar_t*>(GlobalLock(data)));
    GlobalUnlock(data);
    CloseClipboard();
    EXPECT_EQ(stored, Utf16(phrase));

    clipboard.SetText("");
    EXPECT_EQ(clipboard.Text(), "");
}

TEST(Win32Clipboard, WithoutTextGivesTheEmptyText)
{
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    Win32Clipboard clipboard;
    EXPECT_EQ(clipboard.Text(), "");
}

TEST(Win32Clipboard, EveryPutIsAChangeTheSameTextAndAPictureIncluded)
{
    Win32Clipboard clipboard;
    clipboard.SetText("наличными.");
    const uint64_t first = clipboard.ChangeCount();
    EXPECT_EQ(clipboard.ChangeCount(), first);
    clipboard.SetText("наличными.");
    const uint64_t second = clipboard.ChangeCount();
    EXPECT_NE(second, first);

    // Another program's picture: no text on the clipboard, and a change.
    HBITMAP picture = CreateBitmap(4, 4, 1, 32, nullptr);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    SetClipboardData(CF_BITMAP, picture);
    CloseClipboard();
    EXPECT_NE(clipboard.ChangeCount(), second);
    EXPECT_EQ(clipboard.Text(), "");
}

}  // namespace
}  // namespace velmora
