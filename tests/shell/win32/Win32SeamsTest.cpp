// The Win32 pieces of velmora.exe that need no screen: the command line,
// the result codes of the result dialog's buttons, the message boxes' flags,
// the clipboard's Unicode text and the About box's texts from the version
// resource (which this test program carries as velmora.exe does).
#include "ArgumentText.h"
#include "ControlIds.h"
#include "TAboutBox.h"
#include "TForm1.h"
#include "WideText.h"
#include "Win32UserDialogs.h"
#include "shell/StartUp.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace velmora::win32 {
namespace {

struct CommandLineCase {
    const wchar_t* commandLine;
    const char* arguments;
    bool wordMode;
};

class CommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, ArgumentsFollowTheProgramName)
{
    const CommandLineCase& c = GetParam();
    EXPECT_EQ(ArgumentsOfCommandLine(c.commandLine), c.arguments);
    EXPECT_EQ(AsksForWordMode(ArgumentsOfCommandLine(c.commandLine)), c.wordMode);
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandLine,
                         ::testing::Values(CommandLineCase{L"velmora.exe", "", false},
                                           CommandLineCase{L"velmora.exe w", "w", true},
                                           CommandLineCase{L"velmora.exe \t word \t", "word", true},
                                           CommandLineCase{L"velmora.exe W", "W", false},
                                           CommandLineCase{L"velmora.exe wx y", "wx y", true},
                                           // The quotes around a name with blanks are part of the name.
                                           CommandLineCase{L"\"C:\\Program Files\\w\\velmora.exe\" w", "w", true},
                                           CommandLineCase{L"\"C:\\Program Files\\w\\velmora.exe\"", "", false},
                                           CommandLineCase{L"\"C:\\a b\"\\velmora.exe w", "w", true},
                                           // A quoted argument begins with the quote, not with w.
                                           CommandLineCase{L"velmora.exe \"w\"", "\"w\"", false},
                                           CommandLineCase{L"velmora.exe   Прописью", "Прописью", false},
                                           CommandLineCase{L"", "", false}));

TEST(ResultDialogButtons, CloseWithTheirTags)
{
    EXPECT_EQ(ResultCodeOfButton(IDC_BITBTN1), kResultToWord);
    EXPECT_EQ(ResultCodeOfButton(IDC_BITBTN2), kResultToExcel);
    EXPECT_EQ(ResultCodeOfButton(IDC_BITBTN4), kResultToClipboard);
    // Esc and the close box send IDCANCEL, which is BitBtn3.
    EXPECT_EQ(ResultCodeOfButton(IDCANCEL), kResultCancel);
    EXPECT_EQ(ResultCodeOfButton(IDC_MEMO1), 0);
    EXPECT_EQ(ResultCodeOfButton(IDOK), 0);
}

TEST(MessageBoxes, HaveAnOkButtonAndTheIcon)
{
    EXPECT_EQ(MessageBoxFlags(MessageIcon::Warning), static_cast<UINT>(MB_OK | MB_ICONWARNING));
    EXPECT_EQ(MessageBoxFlags(MessageIcon::Error), static_cast<UINT>(MB_OK | MB_ICONERROR));
    EXPECT_EQ(MessageBoxFlags(MessageIcon::Information), static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
}

TEST(AboutBox, TextsComeFromTheVersionResource)
{
    const AboutTexts texts = ReadAboutTexts();
    EXPECT_EQ(texts.productName, "Velmora");
    EXPECT_EQ(texts.version, "Версия 1.6");
    EXPECT_EQ(texts.copyright.rfind("Разработчик - ", 0), 0u);
    EXPECT_GT(texts.copyright.size(), std::string("Разработчик - ").size());
    EXPECT_EQ(texts.comments.rfind("Предложения и замечания прошу присылать по адресу: ", 0), 0u);
    EXPECT_NE(texts.comments.find(". Новые версии программы вы можете скачать на сайте "), std::string::npos);
}

TEST(WideText, RoundTripsAndRefusesNothing)
{
    for (const std::string text : {"", "Итог преобразований", "a\tb\r\n", "𝄞 и ё"})
        EXPECT_EQ(Narrow(Widen(text)), text);
    // Broken UTF-8 becomes the replacement character, not nothing.
    EXPECT_EQ(Widen("a\xff"), std::wstring(L"a\xfffd"));
}

}  // namespace
}  // namespace velmora::win32
