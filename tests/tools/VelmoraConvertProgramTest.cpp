// The built velmora-convert program, run as a script would run it.
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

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
    ProgramRun RunProgram(const std::string& arguments, const std::string& input = "",
                          const std::string& redirections = "<in >out")
    {
        std::ofstream(m_dir / "in", std::ios::binary) << input;
        return RunShell("timeout 60 '" VELMORA_CONVERT_PROGRAM "' " + arguments + " " + redirections + " 2>err");
    }

    // A shell command run in the test's directory; it writes out and err there.
    ProgramRun RunShell(const std::string& commandLine)
    {
        std::ofstream(m_dir / "out");
        const std::string command = "cd '" + m_dir.string() + "' && " + commandLine;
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
    EXPECT_EQ(run.out,
              "100,00 руб., НДС- 18,00 руб., итого 118,00 руб. (Сто восемнадцать рублей, 00 коп.)\n\n"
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

const std::string kPhrase100 = "100,00 руб. (Сто рублей, 00 коп.)\n";

TEST_F(VelmoraConvertProgram, ExitsWithTwoAndSaysSoWhenTheOutputIsLost)
{
    std::string lines;
    for (int i = 1; i <= 80; ++i)
        lines += std::to_string(i) + "\n";
    for (const auto& [arguments, input] : {std::pair<std::string, std::string>{"", lines},
                                           {"1 2 3", ""},
                                           {"x 5", ""},
                                           {"--help", ""},
                                           {"--version", ""}}) {
        const ProgramRun run = RunProgram(arguments, input, "<in >/dev/full");
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_NE(run.err.find("ошибка записи"), std::string::npos) << arguments << ": " << run.err;
    }
}

// A reader that goes away ends the program by SIGPIPE, silently.
TEST_F(VelmoraConvertProgram, EndsSilentlyBySigpipeWhenTheReaderGoesAway)
{
    const ProgramRun run = RunShell("bash -c 'yes 1 | timeout 60 \"" VELMORA_CONVERT_PROGRAM
                                    "\" 2>err | head -1 >out; exit ${PIPESTATUS[1]}'");
    EXPECT_EQ(run.status, 128 + SIGPIPE);
    EXPECT_EQ(run.out, "1,00 руб. (Один рубль, 00 коп.)\n");
    EXPECT_EQ(run.err, "");
}

TEST_F(VelmoraConvertProgram, ExitsWithTwoAndSaysSoWhenTheInputCannotBeRead)
{
    const ProgramRun run = RunProgram("", "", "<. >out");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("ошибка чтения"), std::string::npos) << run.err;
}

// A 300 MB line under a 50 MB address-space limit: refused as one invalid
// line, and the next line still converts. The sanitizers' shadow memory alone
// exceeds the limit, so their builds skip this.
TEST_F(VelmoraConvertProgram, RefusesAHugeLineWithinBoundedMemory)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
    GTEST_SKIP() << "the sanitizer reserves more address space than the limit";
#endif
#endif
    const ProgramRun run = RunShell(
        "{ head -c 300000000 /dev/zero | tr '\\0' 1; printf '\\n100\\n'; } | "
        "(ulimit -v 50000 && exec timeout 120 '" VELMORA_CONVERT_PROGRAM "') >out 2>err");
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.out, "\n" + kPhrase100);
    EXPECT_NE(run.err.find("строка 1:"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("строка 2"), std::string::npos) << run.err;
}

// The program between two pipes, as a script or a terminal drives it.
class PipedProgram {
public:
    // nonBlockingInput: the program's input as a shell that shares it may leave it.
    explicit PipedProgram(bool nonBlockingInput = false)
    {
        int input[2], output[2];
        if (::pipe(input) != 0 || ::pipe(output) != 0)
            return;
        if (nonBlockingInput)
            ::fcntl(input[0], F_SETFL, ::fcntl(input[0], F_GETFL) | O_NONBLOCK);
        m_pid = ::fork();
        if (m_pid == 0) {
            ::dup2(input[0], 0);
            ::dup2(output[1], 1);
            for (int fd : {input[0], input[1], output[0], output[1]})
                ::close(fd);
            ::execl(VELMORA_CONVERT_PROGRAM, VELMORA_CONVERT_PROGRAM, "--rate", "18", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(input[0]);
        ::close(output[1]);
        m_in = input[1];
        m_out = output[0];
    }
    ~PipedProgram()
    {
        CloseInput();
        if (m_out >= 0)
            ::close(m_out);
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    PipedProgram(const PipedProgram&) = delete;
    PipedProgram& operator=(const PipedProgram&) = delete;

    bool Started() const { return m_pid > 0; }
    void Write(const std::string& text) { ASSERT_EQ(::write(m_in, text.data(), text.size()), ssize_t(text.size())); }
    void CloseInput()
    {
        if (m_in >= 0)
            ::close(m_in);
        m_in = -1;
    }

    // The output up to its next line end, or what came before the program
    // went quiet for a minute (a hang guard, not a speed limit).
    std::string ReadLine()
    {
        std::string line;
        char c = 0;
        while (c != '\n') {
            pollfd ready{m_out, POLLIN, 0};
            if (::poll(&ready, 1, 60'000) <= 0 || ::read(m_out, &c, 1) != 1)
                break;
            line += c;
        }
        return line;
    }

    int Wait()
    {
        int status = 0;
        const pid_t pid = std::exchange(m_pid, -1);
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_pid = -1;
    int m_in = -1;
    int m_out = -1;
};

class VelmoraConvertPiped : public ::testing::TestWithParam<bool> {};

TEST_P(VelmoraConvertPiped, WritesEachResultAsSoonAsItsLineIsReadWhileNoMoreInputWaits)
{
    PipedProgram program(GetParam());
    ASSERT_TRUE(program.Started());
    program.Write("100\n");
    EXPECT_EQ(program.ReadLine(), kPhrase100);
    program.Write("1,5\n12,3,4\n");
    EXPECT_EQ(program.ReadLine(), "1,50 руб. (Один рубль, 50 коп.)\n");
    EXPECT_EQ(program.ReadLine(), "\n");
    // A line without its line end waits for the end of the input.
    program.Write("100");
    program.CloseInput();
    EXPECT_EQ(program.ReadLine(), kPhrase100);
    EXPECT_EQ(program.Wait(), 1);
}

INSTANTIATE_TEST_SUITE_P(Input, VelmoraConvertPiped, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "NonBlocking" : "Blocking"; });

}  // namespace
}  // namespace velmora
