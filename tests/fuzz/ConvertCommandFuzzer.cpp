// velmora-convert over memory streams: one output line for every input line
// or argument, the phrase ConvertAmountText gives for it or an empty line with
// the reason on the error stream, and the exit status that says whether any
// amount was refused.
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "FuzzedRate.h"
#include "conversion/Conversion.h"
#include "settings/VatRateText.h"
#include "texts/ConversionTexts.h"
#include "tools/ConvertCommand.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace velmora;
using namespace velmora::fuzz;

namespace {

constexpr size_t kReadChunk = 1 << 16;  // the command reads its input in chunks of this size

struct ModeOption {
    const char* name;
    ConversionMode mode;
};

constexpr ModeOption kModes[] = {
    {nullptr, ConversionMode::AmountInWords},
    {"amount-in-words", ConversionMode::AmountInWords},
    {"price-with-vat", ConversionMode::PriceWithVat},
    {"price-without-vat", ConversionMode::PriceWithoutVat},
};

// An output stream in memory; the text is there once it is closed.
class MemoryStream {
public:
    MemoryStream() : m_stream(open_memstream(&m_buffer, &m_size)) { FUZZ_CHECK(m_stream, "open_memstream"); }
    ~MemoryStream()
    {
        Close();
        std::free(m_buffer);
    }
    MemoryStream(const MemoryStream&) = delete;
    MemoryStream& operator=(const MemoryStream&) = delete;

    std::FILE* Stream() const { return m_stream; }
    std::string Close()
    {
        if (m_stream != nullptr)
            std::fclose(m_stream);
        m_stream = nullptr;
        return std::string(m_buffer, m_size);
    }

private:
    char* m_buffer = nullptr;
    size_t m_size = 0;
    std::FILE* m_stream;
};

// The input lines as the command is to see them: a last line without a line
// end counts, a carriage return before the line end is dropped.
std::vector<std::string> SplitLines(std::string_view input)
{
    std::vector<std::string> lines;
    while (!input.empty()) {
        const size_t end = input.find('\n');
        std::string line(input.substr(0, end));
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        if (end == std::string_view::npos)
            break;
        input.remove_prefix(end + 1);
    }
    return lines;
}

std::vector<std::string> SplitAt(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    for (;;) {
        const size_t end = text.find(separator);
        parts.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos)
            return parts;
        text.remove_prefix(end + 1);
    }
}

struct Expected {
    std::string out;
    std::string err;
    int status = 0;
};

Expected ExpectedRun(const std::vector<std::string>& amounts, ConversionMode mode, float rate, const char* where)
{
    Expected expected;
    for (size_t i = 0; i < amounts.size(); ++i) {
        std::string amount = amounts[i];
        std::replace(amount.begin(), amount.end(), '.', ',');
        // An amount beyond the longest text is refused before it is read.
        ConversionResult outcome;
        outcome.error = ConversionError::InvalidInput;
        if (amount.size() <= kLongestAmountText)
            outcome = ConvertAmountText(mode, amount, rate);
        if (outcome.Succeeded()) {
            expected.out += outcome.phrase;
        } else {
            expected.status = 1;
            expected.err += "velmora-convert: " + std::string(where) + " " + std::to_string(i + 1) + ": " +
                            ConversionErrorMessage(outcome.error) + "\n";
        }
        expected.out += '\n';
    }
    return expected;
}

std::string Shown(const std::vector<std::string>& arguments, std::string_view input)
{
    std::string shown = "arguments:";
    for (const std::string& argument : arguments)
        shown += " [" + argument + "]";
    return shown + "; " + std::to_string(input.size()) + " bytes of input";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput fuzz(data, size);
    const uint8_t flags = fuzz.TakeByte();
    const uint8_t padding = fuzz.TakeByte();
    const float storedRate = FuzzedRate(flags >> 5, fuzz.TakeWord());
    const bool amountsAsArguments = (flags & 1) != 0;
    const ModeOption& mode = kModes[(flags >> 1) & 3];
    const bool rateOption = (flags & 8) != 0;
    const bool straddleChunk = (flags & 16) != 0 && (padding & 0xc0) == 0 && !amountsAsArguments;
    // A first amount right at the longest text the command reads, either side.
    const bool longestLine = (flags & 16) != 0 && (padding & 0xc0) == 0x40;
    std::string_view rest = fuzz.TakeRest();

    std::vector<std::string> arguments;
    if (mode.name != nullptr)
        arguments.push_back(std::string("--mode=") + mode.name);
    std::string rateText;
    if (rateOption) {
        const size_t end = std::min(rest.find('\n'), rest.size());
        rateText = std::string(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
        arguments.push_back("--rate");
        arguments.push_back(rateText);
    }

    std::string input;
    std::vector<std::string> amounts;
    const std::string longAmount =
        longestLine ? std::string(kLongestAmountText - 2 + padding % 4, ' ') + "5" + (padding & 4 ? "\r" : "") : "";
    if (amountsAsArguments) {
        arguments.push_back("--");
        amounts = SplitAt(rest, '\0');
        if (longestLine)
            amounts.insert(amounts.begin(), longAmount);
        arguments.insert(arguments.end(), amounts.begin(), amounts.end());
    } else {
        // A long first line puts the fuzzed lines across the end of the first chunk.
        if (straddleChunk)
            input = std::string(kReadChunk - 1 - padding % 64, 'x').append("\n");
        if (longestLine)
            input = longAmount + "\n";
        input.append(rest);
        amounts = SplitLines(input);
    }

    std::FILE* in = fmemopen(input.empty() ? const_cast<char*>("") : input.data(), input.size(), "r");
    FUZZ_CHECK(in, "fmemopen");
    MemoryStream out;
    MemoryStream err;
    bool storedRateRead = false;
    ConvertCommandIo io{in, out.Stream(), err.Stream(), [&] {
                            storedRateRead = true;
                            return storedRate;
                        }};
    const int status = RunConvertCommand(arguments, io);
    std::fclose(in);
    const std::string outText = out.Close();
    const std::string errText = err.Close();
    const std::string shown = Shown(arguments, input);

    // The rate reads a full stop as the decimal comma, as the amounts do.
    std::string commaRateText = rateText;
    std::replace(commaRateText.begin(), commaRateText.end(), '.', ',');
    if (rateOption) {
        FUZZ_CHECK(!storedRateRead, shown + ": the stored rate was read although --rate was given");
        // The option is as strict as an amount: no blank before or after the number.
        const bool blankAround = !rateText.empty() && (rateText.front() == ' ' || rateText.back() == ' ');
        const RateTextResult rate = blankAround ? RateTextResult{RateTextError::NotANumber, 0.0f}
                                                : ParseRateText(commaRateText);
        if (rate.error != RateTextError::None) {
            FUZZ_CHECK(status == 2 && outText.empty() && errText.find("ставка НДС") != std::string::npos,
                       shown + ": a refused --rate was not a usage error");
            return 0;
        }
    }
    const float rate = rateOption ? ParseRateText(commaRateText).rate : storedRate;
    const Expected expected = ExpectedRun(amounts, mode.mode, rate, amountsAsArguments ? "аргумент" : "строка");
    FUZZ_CHECK(status == expected.status, shown + ": exit status " + std::to_string(status));
    FUZZ_CHECK(outText == expected.out,
               shown + ": the output lines differ:\n" + outText + "\nexpected:\n" + expected.out);
    FUZZ_CHECK(errText == expected.err,
               shown + ": the error stream differs:\n" + errText + "\nexpected:\n" + expected.err);
    return 0;
}
