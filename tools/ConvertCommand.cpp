/*
 * Carries velmora-convert from its argument list to its exit status. ReadOptions turns the
 * arguments into Options or reports a usage error; RunConvertCommand then settles the rate and
 * feeds one Converter, either from the arguments or, when they hold no amount, from the input
 * through ReadLines. Both loops ask WantsMore, so the first failed write stops them. Finish has to
 * follow the last amount, because phrases below the flush size are still in the buffer until then.
 */
#include "ConvertCommand.h"
#include "LineReader.h"

#include "conversion/Conversion.h"
#include "settings/VatRateText.h"
#include "texts/ConversionTexts.h"
#include "texts/ConvertCommandTexts.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace velmora {
namespace {

constexpr const char* kVersion = "velmora-convert " VELMORA_CONVERT_VERSION "\n";
constexpr int kUsageError = 2;
constexpr int kFailure = 2;

struct Options {
    ConversionMode mode = ConversionMode::AmountInWords;
    // Empty when no --rate was given, which makes RunConvertCommand ask for the stored rate.
    std::optional<float> rate;
    std::vector<std::string> amounts;
    bool help = false;
    bool version = false;
};

std::optional<ConversionMode> ModeNamed(std::string_view name)
{
    if (name == "amount-in-words")
        return ConversionMode::AmountInWords;
    if (name == "price-with-vat")
        return ConversionMode::PriceWithVat;
    if (name == "price-without-vat")
        return ConversionMode::PriceWithoutVat;
    return std::nullopt;
}

// False when the stream did not take the whole text.
bool Print(std::FILE* stream, std::string_view text)
{
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
}

// A lone "-" is no option: it is refused as an amount, as any other text.
bool IsOption(std::string_view arg)
{
    return arg.size() > 1 && arg.front() == '-';
}

void PrintUnknownOption(std::FILE* err, std::string_view arg)
{
    Print(err, UnknownOptionReport(arg));
}

// The rate is read as strictly as an amount: a full stop stands for the
// decimal comma, and blanks around the number are refused.
RateTextResult ParseRateOption(std::string_view text)
{
    if (text.starts_with(' ') || text.ends_with(' '))
        return {RateTextError::NotANumber, 0.0f};
    std::string rateText(text);
    std::replace(rateText.begin(), rateText.end(), '.', ',');
    return ParseRateText(rateText);
}

// Reads the options; prints the reason and returns nothing on a usage error.
std::optional<Options> ReadOptions(const std::vector<std::string>& arguments, std::FILE* err)
{
    Options options;
    bool optionsEnded = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string_view arg = arguments[i];
        // Parsing goes on after a help or version option, so --help --colour is still a usage
        // error.
        if (!optionsEnded && (arg == "-h" || arg == "-V")) {
            (arg == "-h" ? options.help : options.version) = true;
            continue;
        }
        // After -- even -5 lands here as an amount; before it, -5 counts as an option and is
        // refused below as unknown.
        if (optionsEnded || !IsOption(arg)) {
            options.amounts.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (!arg.starts_with("--")) {
            PrintUnknownOption(err, arg);
            return std::nullopt;
        }
        if (arg == "--help" || arg == "--version") {
            (arg == "--help" ? options.help : options.version) = true;
            continue;
        }
        std::string_view name = arg;
        // Stays empty only when there is no equals sign: --mode= has a value, the empty text, and
        // is refused as an unknown mode rather than as a missing value.
        std::optional<std::string_view> value;
        if (const size_t eq = arg.find('='); eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        if (name != "--mode" && name != "--rate") {
            PrintUnknownOption(err, arg);
            return std::nullopt;
        }
        if (!value) {
            if (i + 1 == arguments.size()) {
                Print(err, MissingValueReport(name));
                return std::nullopt;
            }
            // The next argument is taken whatever it looks like, so in --mode -- the two dashes
            // are the mode name and do not end the options. The increment keeps the loop from
            // reading it again.
            value = arguments[++i];
        }
        if (name == "--mode") {
            const auto mode = ModeNamed(*value);
            if (!mode) {
                Print(err, UnknownModeReport(*value));
                return std::nullopt;
            }
            options.mode = *mode;
        } else {
            const RateTextResult rate = ParseRateOption(*value);
            if (rate.error != RateTextError::None) {
                Print(err, RefusedRateReport(*value, RateTextErrorMessage(rate.error)));
                return std::nullopt;
            }
            options.rate = rate.rate;
        }
    }
    return options;
}

// Where an amount came from, for the refusal message: a line or an argument.
struct AmountPlace {
    const char* kind;
    size_t number;
};

// Converts amounts one by one, writing a phrase or an empty line for each.
// The phrases are gathered and written in large pieces; a failed write on
// either stream ends the work.
class Converter : public LineSink {
public:
    Converter(ConversionMode mode, float rate, std::FILE* out, std::FILE* err)
        : m_mode(mode), m_rate(rate), m_out(out), m_err(err)
    {
        // Flushing happens after the line that crosses kFlushSize, so the extra bytes let a usual
        // last phrase fit without the buffer growing.
        m_buffer.reserve(kFlushSize + 512);
    }

    void Convert(std::string_view text, bool overlong, AmountPlace place)
    {
        // Starts as refused, so a text that is too long is never converted. The flag covers lines
        // cut by the reader, the size check covers arguments: 65536 bytes pass, 65537 do not.
        ConversionError error = ConversionError::InvalidInput;
        if (!overlong && text.size() <= kLongestAmountText) {
            m_amount.assign(text);
            std::replace(m_amount.begin(), m_amount.end(), '.', ',');
            ConvertAmountTextInto(m_mode, m_amount, m_rate, m_result);
            error = m_result.error;
        }
        if (error == ConversionError::None) {
            m_buffer += m_result.phrase;
        } else {
            m_anyRefused = true;
            // The phrases before this one go to the output stream ahead of the reason. If that
            // write fails, Report prints nothing.
            Flush();
            Report(RefusedAmountReport(place.kind, place.number, ConversionErrorMessage(error)));
        }
        // Added for refused amounts too, so output lines match the amounts: 5, x, 7 give three
        // lines, the second empty.
        m_buffer += '\n';
        if (m_buffer.size() >= kFlushSize)
            Flush();
    }

    void Line(std::string_view line, bool overlong) override
    {
        Convert(line, overlong, {kAmountFromLine, ++m_lines});
    }
    // Pushes the phrases out when no more input is waiting, so whoever feeds lines one at a time
    // gets each answer before sending the next. A failure is remembered in m_writeFailed.
    void InputIdle() override { Finish(); }
    bool WantsMore() const override { return !m_writeFailed; }

    // Writes out what is gathered; false when any write failed.
    bool Finish()
    {
        Flush();
        // A successful fwrite may only have filled the stream's own buffer; a full disk can first
        // show up here.
        if (!m_writeFailed && std::fflush(m_out) != 0)
            m_writeFailed = true;
        return !m_writeFailed;
    }

    bool AnyRefused() const { return m_anyRefused; }

private:
    static constexpr size_t kFlushSize = 1 << 16;

    void Flush()
    {
        if (!m_writeFailed && !Print(m_out, m_buffer))
            m_writeFailed = true;
        // Cleared after a failed write as well, so the same phrases are not written twice.
        m_buffer.clear();
    }

    void Report(const std::string& text)
    {
        if (!m_writeFailed && (!Print(m_err, text) || std::fflush(m_err) != 0))
            m_writeFailed = true;
    }

    ConversionMode m_mode;
    float m_rate;
    std::FILE* m_out;
    std::FILE* m_err;
    std::string m_amount;
    ConversionResult m_result;
    std::string m_buffer;
    size_t m_lines = 0;
    bool m_anyRefused = false;
    // Never reset: once set, Flush discards what is gathered and Report stays silent.
    bool m_writeFailed = false;
};

}  // namespace

int RunConvertCommand(const std::vector<std::string>& arguments, const ConvertCommandIo& io)
{
    const auto options = ReadOptions(arguments, io.err);
    if (!options)
        return kUsageError;
    if (options->help || options->version) {
        if (Print(io.out, options->help ? kConvertCommandHelp : kVersion) && std::fflush(io.out) == 0)
            return 0;
        Print(io.err, kConvertCommandWriteFailed);
        return kFailure;
    }
    // The stored rate is asked for only here, so neither --help nor a given --rate touches it.
    const float rate = options->rate ? *options->rate : io.storedRate();
    Converter converter(options->mode, rate, io.out, io.err);
    // Keeps this value when the amounts come from arguments, so the read error check below does
    // not apply to them.
    ReadOutcome read = ReadOutcome::Ended;
    if (options->amounts.empty()) {
        read = ReadLines(io.in, kLongestAmountText, converter);
    } else {
        for (size_t i = 0; i < options->amounts.size() && converter.WantsMore(); ++i)
            converter.Convert(options->amounts[i], false, {kAmountFromArgument, i + 1});
    }
    // Checked first, so a failed write outranks a read error, and both outrank refused amounts.
    // Phrases converted before a read error are still written out.
    if (!converter.Finish()) {
        Print(io.err, kConvertCommandWriteFailed);
        return kFailure;
    }
    if (read == ReadOutcome::ReadError) {
        Print(io.err, kConvertCommandReadFailed);
        return kFailure;
    }
    return converter.AnyRefused() ? 1 : 0;
}

}  // namespace velmora
