#include "conversion/Conversion.h"
#include "texts/ConversionTexts.h"
#include "tools/ConvertCommand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#endif

namespace velmora {
namespace {

struct CommandRun {
    int status;
    std::string out;
    std::string err;
};

std::string ReadAll(std::FILE* file)
{
    std::rewind(file);
    std::string text;
    char buffer[1 << 14];
    size_t read;
    while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, read);
    return text;
}

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using ScratchFile = std::unique_ptr<std::FILE, CloseFile>;

#ifdef _WIN32
// msvcrt's tmpfile() picks a free name, frees it and opens it again without
// insisting on a new file, so test processes that start in the same moment
// pick the same names: one of them gets no file, or the other's. This name
// holds the process id and is created only if it is new.
ScratchFile OpenScratchFile()
{
    static unsigned serial = 0;
    wchar_t folder[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
    if (length == 0 || length > MAX_PATH)
        throw std::runtime_error("no temporary folder");
    for (;;) {
        const std::wstring path = folder + std::wstring(L"velmora-test-") + std::to_wstring(GetCurrentProcessId()) +
                                  L"-" + std::to_wstring(++serial) + L".tmp";
        const HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                          FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            if (GetLastError() == ERROR_FILE_EXISTS)
                continue;
            throw std::runtime_error("cannot create a temporary file");
        }
        const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDWR | _O_BINARY);
        if (descriptor == -1) {
            CloseHandle(handle);
            throw std::runtime_error("cannot open a temporary file");
        }
        if (std::FILE* file = _fdopen(descriptor, "w+b"))
            return ScratchFile(file);
        _close(descriptor);
        throw std::runtime_error("cannot open a temporary file");
    }
}
#else
ScratchFile OpenScratchFile()
{
    if (std::FILE* file = std::tmpfile())
        return ScratchFile(file);
    throw std::runtime_error("cannot create a temporary file");
}
#endif

// Runs the command on temporary files standing in for the three streams.
CommandRun RunCommand(const std::vector<std::string>& arguments, const std::string& input = "", float storedRate = 18)
{
    const ScratchFile in = OpenScratchFile();
    const ScratchFile out = OpenScratchFile();
    const ScratchFile err = OpenScratchFile();
    std::fwrite(input.data(), 1, input.size(), in.get());
    std::rewind(in.get());
    const int status = RunConvertCommand(arguments,
                                         {in.get(), out.get(), err.get(), [storedRate] { return storedRate; }});
    return {status, ReadAll(out.get()), ReadAll(err.get())};
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// The phrase the window would show for the amount.
std::string PhraseOf(const std::string& amount, ConversionMode mode = ConversionMode::AmountInWords, float rate = 18)
{
    return ConvertAmountText(mode, amount, rate).phrase;
}

const std::string kPhrase1234 = "1 234,50 руб. (Одна тысяча двести тридцать четыре рубля, 50 коп.)";

TEST(ConvertCommand, WritesOnePhraseALineForTheArguments)
{
    const CommandRun run = RunCommand({"1234,5", "1234.5", "0"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, kPhrase1234 + "\n" + kPhrase1234 + "\n0,00 руб. (Ноль рублей, 00 коп.)\n");
    EXPECT_EQ(run.err, "");
}

TEST(ConvertCommand, ReadsStandardInputWithoutArgumentsKeepingBlanksAndEmptyLines)
{
    const CommandRun run = RunCommand({}, "1234,5\n\n 12 \n-5\n1.5\n12.3.4\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(Lines(run.out),
              (std::vector<std::string>{kPhrase1234, "", PhraseOf("12"), "", "1,50 руб. (Один рубль, 50 коп.)", ""}));
    const std::vector<std::string> errors = Lines(run.err);
    ASSERT_EQ(errors.size(), 3u) << run.err;
    const std::vector<std::string> numbers = {"строка 2", "строка 4", "строка 6"};
    for (size_t i = 0; i < errors.size(); ++i) {
        EXPECT_NE(errors[i].find(numbers[i]), std::string::npos) << errors[i];
        EXPECT_NE(errors[i].find(kInvalidInputMessage), std::string::npos) << errors[i];
    }
}

TEST(ConvertCommand, ReadsALastLineWithoutLineEndAndDropsTheCarriageReturn)
{
    const CommandRun run = RunCommand({}, "5\r\n1234,5");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "5,00 руб. (Пять рублей, 00 коп.)\n" + kPhrase1234 + "\n");
    EXPECT_EQ(RunCommand({}, "").out, "");
}

TEST(ConvertCommand, NamesTheArgumentPositionOfARefusedAmount)
{
    const CommandRun run = RunCommand({"5", "1000000000000", "7"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(Lines(run.out), (std::vector<std::string>{PhraseOf("5"), "", PhraseOf("7")}));
    EXPECT_NE(run.err.find("аргумент 2"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(kAmountTooLargeMessage), std::string::npos) << run.err;
}

struct ModeCase {
    std::vector<std::string> arguments;
    float storedRate;
    std::string out;
};

void PrintTo(const ModeCase& c, std::ostream* os)
{
    for (const std::string& argument : c.arguments)
        *os << argument << ' ';
}

class ConvertCommandMode : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ConvertCommandMode, ConvertsInTheModeAndAtTheRateChosen)
{
    const CommandRun run = RunCommand(GetParam().arguments, "", GetParam().storedRate);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, GetParam().out + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Options, ConvertCommandMode,
    ::testing::Values(
        ModeCase{{"--mode", "price-without-vat", "--rate", "10", "1234,5"},
                 18,
                 "1 234,50 руб., НДС- 123,45 руб., итого 1 357,95 руб. (Одна тысяча триста пятьдесят семь рублей, "
                 "95 коп.)"},
        ModeCase{{"--mode=price-with-vat", "--rate=20", "1.23"},
                 18,
                 "1,01 руб., НДС- 0,21 руб., итого 1,23 руб. (Один рубль, 23 коп.)"},
        ModeCase{{"--mode", "price-with-vat", "1234,5"},
                 18,
                 "1 046,19 руб., НДС- 188,31 руб., итого 1 234,50 руб. (Одна тысяча двести тридцать четыре рубля, "
                 "50 коп.)"},
        // Without --rate the stored rate counts; --rate overrides it.
        ModeCase{{"--mode", "price-without-vat", "100"},
                 10,
                 "100,00 руб., НДС- 10,00 руб., итого 110,00 руб. (Сто десять рублей, 00 коп.)"},
        ModeCase{{"--rate", "1e1", "--mode", "price-without-vat", "100"},
                 18,
                 "100,00 руб., НДС- 10,00 руб., итого 110,00 руб. (Сто десять рублей, 00 коп.)"},
        ModeCase{{"--rate", "18,5", "--mode", "price-without-vat", "--mode", "amount-in-words", "100"},
                 18,
                 "100,00 руб. (Сто рублей, 00 коп.)"},
        // The rate reads a full stop as the amounts do.
        ModeCase{{"--rate", "18.5", "--mode", "price-without-vat", "100"},
                 10,
                 "100,00 руб., НДС- 18,50 руб., итого 118,50 руб. (Сто восемнадцать рублей, 50 коп.)"},
        ModeCase{{"--rate=.5e1", "--mode", "price-without-vat", "100"},
                 18,
                 "100,00 руб., НДС- 5,00 руб., итого 105,00 руб. (Сто пять рублей, 00 коп.)"},
        // After "--" the short options are amounts too.
        ModeCase{{"--", "5"}, 18, "5,00 руб. (Пять рублей, 00 коп.)"}));

class ConvertCommandUsageError : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(ConvertCommandUsageError, ExplainsOnStandardErrorAndWritesNothing)
{
    const CommandRun run = RunCommand(GetParam(), "5\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err, "");
    EXPECT_NE(run.err.find("velmora-convert"), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Options, ConvertCommandUsageError,
    ::testing::Values(std::vector<std::string>{"--mode", "words", "5"}, std::vector<std::string>{"--mode"},
                      std::vector<std::string>{"--mode="}, std::vector<std::string>{"5", "--rate"},
                      std::vector<std::string>{"--rate", "abc", "5"}, std::vector<std::string>{"--rate", "", "5"},
                      std::vector<std::string>{"--rate", "18.5.1", "5"}, std::vector<std::string>{"--rate", "0", "5"},
                      std::vector<std::string>{"--rate", "-18", "5"}, std::vector<std::string>{"--rate", "1e39"},
                      std::vector<std::string>{"--rate=1e-50"}, std::vector<std::string>{"--rate", "1e5000"},
                      std::vector<std::string>{"--verbose", "5"}, std::vector<std::string>{"5", "--help=1"},
                      std::vector<std::string>{"--rate", " 18", "5"}, std::vector<std::string>{"--rate=18 ", "5"},
                      std::vector<std::string>{"-x", "5"}, std::vector<std::string>{"5", "-5"}));

// An unknown option is named; it is never taken for an amount.
TEST(ConvertCommand, NamesTheUnknownOption)
{
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"-x"}, "-x"},
        {{"5", "-1"}, "-1"},
        {{"--rate", "18", "-hV"}, "-hV"},
        {{"--frobnicate=2", "5"}, "--frobnicate=2"},
        {{"-v"}, "-v"},
        {{"-H"}, "-H"}};
    for (const auto& [arguments, option] : cases) {
        const CommandRun run = RunCommand(arguments);
        EXPECT_EQ(run.status, 2) << option;
        EXPECT_EQ(run.out, "") << option;
        EXPECT_NE(run.err.find("«" + option + "»"), std::string::npos) << run.err;
    }
}

// After "--" every argument is an amount, one starting with "-" too; so is
// a lone "-" anywhere. Both are refused as amounts are.
TEST(ConvertCommand, TakesArgumentsAfterTheEndOfOptionsAndALoneDashAsAmounts)
{
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--", "-5", "5"}, {"-", "5"}, {"--", "--rate", "5"}}) {
        const CommandRun run = RunCommand(arguments);
        EXPECT_EQ(run.status, 1) << arguments[1];
        EXPECT_EQ(run.out, "\n" + PhraseOf("5") + "\n") << arguments[1];
        EXPECT_NE(run.err.find("аргумент 1"), std::string::npos) << run.err;
    }
}

TEST(ConvertCommand, RefusesRatesNotAboveZeroAndBeyondTheSinglePrecisionRangeWithTheirReason)
{
    EXPECT_NE(RunCommand({"--rate", "0"}).err.find("больше нуля"), std::string::npos);
    EXPECT_NE(RunCommand({"--rate", "abc"}).err.find(kInvalidInputMessage), std::string::npos);
    const CommandRun huge = RunCommand({"--rate", "1e39"});
    EXPECT_EQ(huge.err.find(kInvalidInputMessage), std::string::npos) << huge.err;
    EXPECT_EQ(huge.err.find("больше нуля"), std::string::npos) << huge.err;
}

TEST(ConvertCommand, PrintsTheRussianHelp)
{
    for (const char* option : {"--help", "-h"}) {
        const CommandRun run = RunCommand({"5", option}, "5\n");
        EXPECT_EQ(run.status, 0) << option;
        EXPECT_EQ(run.err, "") << option;
        for (const char* part : {"Использование: velmora-convert", "--mode", "amount-in-words", "price-with-vat",
                                 "price-without-vat", "--rate", "--version", "Код завершения"})
            EXPECT_NE(run.out.find(part), std::string::npos) << option << ": " << part;
    }
}

TEST(ConvertCommand, PrintsTheVersionAndNothingElse)
{
    for (const char* option : {"--version", "-V"}) {
        const CommandRun run = RunCommand({option, "5"}, "5\n");
        EXPECT_EQ(run.status, 0) << option;
        EXPECT_EQ(run.err, "") << option;
        EXPECT_TRUE(run.out.starts_with("velmora-convert ")) << run.out;
        EXPECT_EQ(Lines(run.out).size(), 1u) << run.out;
    }
}

// The longest amount text still converts, with or without a carriage return
// before the line end; one byte more is refused, and so is a line far longer
// than the reading chunks. Each input line keeps its one output line.
TEST(ConvertCommand, RefusesAnAmountLongerThanTheLongestTextLineByLineAndAsArgument)
{
    const std::string longest = std::string(kLongestAmountText - 1, ' ') + "5";
    const std::string tooLong = " " + longest;
    const std::string farTooLong = std::string(5 * kLongestAmountText + 7, '1');
    const std::string five = PhraseOf("5");
    const CommandRun run = RunCommand({}, longest + "\n" + longest + "\r\n" + tooLong + "\n" + farTooLong + "\n7\n" +
                                              tooLong);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(Lines(run.out), (std::vector<std::string>{five, five, "", "", PhraseOf("7"), ""}));
    const std::vector<std::string> errors = Lines(run.err);
    ASSERT_EQ(errors.size(), 3u) << run.err;
    const std::vector<std::string> numbers = {"строка 3:", "строка 4:", "строка 6:"};
    for (size_t i = 0; i < errors.size(); ++i) {
        EXPECT_NE(errors[i].find(numbers[i]), std::string::npos) << errors[i];
        EXPECT_NE(errors[i].find(kInvalidInputMessage), std::string::npos) << errors[i];
    }
    const CommandRun arguments = RunCommand({longest, tooLong});
    EXPECT_EQ(arguments.status, 1);
    EXPECT_EQ(Lines(arguments.out), (std::vector<std::string>{five, ""}));
    EXPECT_NE(arguments.err.find("аргумент 2"), std::string::npos) << arguments.err;
}

#ifndef _WIN32
// Streams that cannot be written or read: the failure is said on the error
// stream and the status is 2, even when amounts were refused as well.
TEST(ConvertCommand, ExitsWithTwoWhenTheOutputCannotBeWrittenOrTheInputRead)
{
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    std::FILE* err = std::tmpfile();
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"5"}, std::vector<std::string>{"5", "x"}, std::vector<std::string>{"--help"},
          std::vector<std::string>{"-V"}}) {
        std::rewind(err);
        EXPECT_EQ(RunConvertCommand(arguments, {stdin, full, err, [] { return 18.0f; }}), 2);
        EXPECT_NE(ReadAll(err).find("ошибка записи"), std::string::npos);
    }
    std::fclose(full);

    std::FILE* directory = std::fopen("/", "r");
    ASSERT_NE(directory, nullptr);
    std::FILE* out = std::tmpfile();
    std::rewind(err);
    EXPECT_EQ(RunConvertCommand({}, {directory, out, err, [] { return 18.0f; }}), 2);
    EXPECT_NE(ReadAll(err).find("ошибка чтения"), std::string::npos);
    EXPECT_EQ(ReadAll(out), "");
    std::fclose(directory);
    std::fclose(out);
    std::fclose(err);
}
#endif

// Many lines, so that lines cross the reading chunks; every output line must
// be the phrase of its own input line.
TEST(ConvertCommand, ConvertsALargeInputLineByLine)
{
    std::mt19937_64 random(31337);
    std::vector<std::string> amounts;
    std::string input;
    for (int i = 0; i < 200'000; ++i) {
        std::string amount = std::to_string(random() % 100'000'000'000ULL >> (random() % 36));
        if (random() % 3 == 0)
            amount += (random() % 2 ? "," : ".") + std::to_string(random() % 1000);
        if (random() % 50 == 0)
            amount = random() % 2 ? "" : " " + amount + "x";
        amounts.push_back(amount);
        input += amount + '\n';
    }
    const CommandRun run = RunCommand({"--mode", "price-with-vat"}, input);
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), amounts.size());
    for (size_t i = 0; i < amounts.size(); ++i) {
        std::string commaText = amounts[i];
        std::replace(commaText.begin(), commaText.end(), '.', ',');
        ASSERT_EQ(lines[i], PhraseOf(commaText, ConversionMode::PriceWithVat)) << "line " << i + 1;
    }
}

}  // namespace
}  // namespace velmora
