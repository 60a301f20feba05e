// velmora-convert computes with the rate the window would load in the same
// directory, and never writes the file.
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Returns what the program prints on standard output; error output is discarded. The shell started
// by popen inherits the current directory, so the program finds the Saved.dat that the test put
// there. The arguments reach the shell unquoted.
std::string RunConvert(const std::string& arguments)
{
    const std::string command = std::string(VELMORA_CONVERT_PATH) + " " + arguments + " 2>/dev/null";
    std::FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[512];
    // fread returns 0 at the end of the output, which ends the loop; a last, shorter block is
    // added by its real length.
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        out.append(buffer, n);
    pclose(pipe);
    return out;
}

// A null content and an empty one are different cases: no file, and a file of zero bytes.
struct StoredFile {
    const char* name;
    const char* content;  // nullptr: no file; "/": a directory
    const char* vat;      // the VAT on 100 rubles
};

class StoredRateCommand : public ::testing::TestWithParam<StoredFile> {};

TEST_P(StoredRateCommand, UsesTheRateTheWindowWouldLoad)
{
    testing::TempDirectory dir;
    const StoredFile& f = GetParam();
    if (f.content && std::string(f.content) == "/")
        fs::create_directory("Saved.dat");
    else if (f.content)
        std::ofstream("Saved.dat", std::ios::binary) << f.content;
    // Taken after the file is written and before the program runs, so a later change can come only
    // from the run.
    const auto before = fs::exists("Saved.dat") ? fs::last_write_time("Saved.dat") : fs::file_time_type();

    const std::string out = RunConvert("--mode price-without-vat 100");
    // Cutting before the total leaves, for example, "100,00 руб., НДС- 18,00". On 100 rubles the
    // tax in rubles equals the rate in percent.
    EXPECT_EQ(out.substr(0, out.find(" руб., итого")), std::string("100,00 руб., НДС- ") + f.vat);
    EXPECT_EQ(fs::exists("Saved.dat"), f.content != nullptr);
    if (f.content && fs::is_regular_file("Saved.dat")) {
        EXPECT_EQ(fs::last_write_time("Saved.dat"), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, StoredRateCommand,
                         ::testing::Values(StoredFile{"Missing", nullptr, "18,00"}, StoredFile{"Empty", "", "18,00"},
                                           StoredFile{"Directory", "/", "18,00"},
                                           StoredFile{"NumberWithText", "20 percent", "20,00"},
                                           StoredFile{"Word", "abc", "0,00"},
                                           StoredFile{"CommaEndsTheNumber", "18,5", "18,00"},
                                           StoredFile{"FullStop", "12.5\n", "12,50"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The stored 20 would give a tax of 20,00; the option's 10 gives 10,00 and a total of 110,00.
TEST(StoredRateCommand, ExplicitRateWins)
{
    testing::TempDirectory dir;
    std::ofstream("Saved.dat") << "20";
    const std::string out = RunConvert("--mode price-without-vat --rate 10 100");
    EXPECT_EQ(out, "100,00 руб., НДС- 10,00 руб., итого 110,00 руб. (Сто десять рублей, 00 коп.)\n");
}

}  // namespace
}  // namespace velmora
