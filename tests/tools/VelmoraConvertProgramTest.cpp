// The built velmora-convert program, run as a script would run it.
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace velmora {
namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    int status;
    std::string out;
    std::string err;
};

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Each run gets an empty working directory, so no stored rate is found there.
class VelmoraConvertProgram : public ::testing::Test {
protected:

    // arguments: already quoted for the shell. The run is bounded by timeout(1).
    ProgramRun RunProgram(const std::string& arguments, const std::string& input = "")
    {
        std::ofstream(m_dir / "in", std::ios::binary) << input;
        const std::string command = "cd '" + m_dir.string() + "' && timeout 60 '" VELMORA_CONVERT_PROGRAM "' " +
                                    arguments + " <in >out 2>err";
        const int raw = std::system(command.c_str());
        const int status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        return {status, ReadFile(m_dir / "out"), ReadFile(m_dir / "err")};
    }

    velmora::testing::TempDirectory m_directory{velmora::testing::TempDirectory::Current::Leave};
    const fs::path m_dir = m_directory.Path();
};

TEST_F(VelmoraConvertProgram, ConvertsArgumentsAndExitsWithZero)
{
    const ProgramRun run = RunProgram("--rate 18 1234.5");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "1 234,50 руб. (Одна тысяча двести тридцать четыре рубля, 50 коп.)\n");
    EXPECT_EQ(run.err, "");
}

TEST_F(VelmoraConvertProgram, ReadsStandardInputAndExitsWithOneForARefusedLine)
{
    const ProgramRun run = RunProgram("--mode price-without-vat --rate 18", "100\n\n4.25\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "100,00 руб., НДС- 18,00 руб., итого 118,00 руб. (Сто восемнадцать рублей, 00 коп.)\n\n"
                       "4,25 руб., НДС- 0,77 руб., итого 5,01 руб. (Пять рублей, 01 коп.)\n");
    EXPECT_NE(run.err.find("строка 2"), std::string::npos) << run.err;
}

TEST_F(VelmoraConvertProgram, ExitsWithTwoOnAUsageError)
{
    for (const char* arguments : {"--mode sideways 5", "--rate 0 5", "--rate x 5", "--rate 1e39 5"}) {
        const ProgramRun run = RunProgram(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
        EXPECT_NE(run.err, "") << arguments;
    }
}

TEST_F(VelmoraConvertProgram, PrintsTheHelp)
{
    const ProgramRun run = RunProgram("--help");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("Использование"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace velmora
