// The version information linked into this test program is that of
// Velmora.exe: read back through the system's version API.
#include "platform/automation/AutomationString.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

std::vector<char> OwnVersionInfo()
{
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path, &ignored);
    std::vector<char> data(size);
    if (size == 0 || !GetFileVersionInfoW(path, 0, size, data.data()))
        data.clear();
    return data;
}

// The value of key in the Russian table of code page 1251, or "<missing>".
std::string StringValue(std::vector<char>& info, const std::string& key)
{
    const std::u16string query = automation::ToAutomationString("\\StringFileInfo\\041904E3\\" + key);
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(info.data(), reinterpret_cast<LPCWSTR>(query.c_str()), &value, &length) || !value)
        return "<missing>";
    std::u16string text(static_cast<const char16_t*>(value));
    return automation::FromAutomationString(text);
}

TEST(VersionResource, FixedPartGivesVersion1600AndAnApplication)
{
    auto info = OwnVersionInfo();
    ASSERT_FALSE(info.empty());
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010006u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010006u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0u);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

TEST(VersionResource, OneTranslationRussianInCodePage1251)
{
    auto info = OwnVersionInfo();
    ASSERT_FALSE(info.empty());
    WORD* translation = nullptr;
    UINT length = 0;
    ASSERT_TRUE(
        VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length));
    ASSERT_EQ(length, 4u);
    EXPECT_EQ(translation[0], 0x0419);
    EXPECT_EQ(translation[1], 1251);
}

struct Entry {
    const char* key;
    const char* value;
};

class VersionStrings : public ::testing::TestWithParam<Entry> {};

TEST_P(VersionStrings, HoldTheProgramsTexts)
{
    auto info = OwnVersionInfo();
    ASSERT_FALSE(info.empty());
    EXPECT_EQ(StringValue(info, GetParam().key), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Table, VersionStrings,
    ::testing::Values(Entry{"CompanyName", "Orlinex"}, Entry{"FileDescription", "Помогает быстро составить договор "},
                      Entry{"FileVersion", "1.6.0.0"}, Entry{"InternalName", "Velmora"},
                      Entry{"LegalTrademarks", "Orlinex"}, Entry{"OriginalFilename", "Velmora.exe"},
                      Entry{"ProductName", "Velmora"}, Entry{"ProductVersion", "1.6"},
                      Entry{"Comments",
                            "Программа служит для вычисления НДС и преобразования чисел в прописные слова. "
                            "Есть возможность автоматического помещения итога в MS Word или Excel."}),
    [](const ::testing::TestParamInfo<Entry>& info) { return std::string(info.param.key); });

}  // namespace
}  // namespace velmora
