// The Windows clipboard: its text both ways, and a change seen in its
// sequence number whatever was put there.
#include "platform/ui/win32/Win32Clipboard.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(Win32Clipboard, HoldsExactlyTheTextPut)
{
    Win32Clipboard clipboard;
    const std::string phrase = "1 234,50 руб. (Одна тысяча двести тридцать четыре рубля, 50 коп.)";
    clipboard.SetText(phrase);
    EXPECT_EQ(clipboard.Text(), phrase);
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
