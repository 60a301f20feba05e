#include "ConvertCommand.h"

#include "conversion/ConvertAmount.h"
#include "settings/VatRateText.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace velmora {
namespace {

constexpr const char* kHelp =
    "Использование: velmora-convert [--mode РЕЖИМ] [--rate СТАВКА] [СУММА...]\n"
    "\n"
    "Записывает суммы в рублях прописью, как окно Velmora, по одной фразе в строке.\n"
    "\n"
    "  --mode amount-in-words    сумма прописью (по умолчанию)\n"
    "  --mode price-with-vat     цена уже включает НДС: выделить НДС\n"
    "  --mode price-without-vat  цена без НДС: начислить НДС\n"
    "  --rate СТАВКА             ставка НДС в процентах, с десятичной запятой (например 18 или 18,5);\n"
    "                            без неё берётся ставка из файла Saved.dat в текущем каталоге,\n"
    "                            как её прочло бы окно (нет файла - 18); файл не изменяется\n"
    "  --help                    эта справка\n"
    "\n"
    "Без СУММЫ суммы читаются из стандартного ввода, по одной в строке; точка читается\n"
    "как десятичная запятая. Для отвергнутой суммы выводится пустая строка, а причина -\n"
    "в поток ошибок с номером строки или аргумента.\n"
    "\n"
    "Код завершения: 0 - все суммы преобразованы, 1 - какая-то сумма отвергнута,\n"
    "2 - ошибка в параметрах.\n";

struct Options {
    ConversionMode mode = ConversionMode::AmountInWords;
    std::optional<float> rate;
    std::vector<std::string> amounts;
    bool help = false;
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

void Print(std::FILE* stream, std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
}

// Reads the options; prints the reason and returns nothing on a usage error.
std::optional<Options> ReadOptions(const std::vector<std::string>& arguments, std::FILE* err)
{
    Options options;
    bool optionsEnded = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string_view arg = arguments[i];
        if (optionsEnded || !arg.starts_with("--")) {
            options.amounts.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "--help") {
            options.help = true;
            continue;
        }
        std::string_view name = arg;
        std::optional<std::string_view> value;
        if (const size_t eq = arg.find('='); eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        if (name != "--mode" && name != "--rate") {
            Print(err, "velmora-convert: неизвестный параметр «" + std::string(arg) +
                           "». Справка: velmora-convert --help\n");
            return std::nullopt;
        }
        if (!value) {
            if (i + 1 == arguments.size()) {
                Print(err, "velmora-convert: после " + std::string(name) + " нужно значение.\n");
                return std::nullopt;
            }
            value = arguments[++i];
        }
        if (name == "--mode") {
            const auto mode = ModeNamed(*value);
            if (!mode) {
                Print(err, "velmora-convert: неизвестный режим «" + std::string(*value) +
                               "»: допустимы amount-in-words, price-with-vat, price-without-vat.\n");
                return std::nullopt;
            }
            options.mode = *mode;
        } else {
            const RateTextResult rate = ParseRateText(*value);
            if (rate.error != RateTextError::None) {
                Print(err, "velmora-convert: ставка НДС «" + std::string(*value) + "»: " +
                               RateTextErrorMessage(rate.error) + "\n");
                return std::nullopt;
            }
            options.rate = rate.rate;
        }
    }
    return options;
}

// Converts amounts one by one, writing a phrase or an empty line for each.
class Converter {
public:
    Converter(ConversionMode mode, float rate, std::FILE* out, std::FILE* err)
        : m_mode(mode), m_out(out), m_err(err)
    {
        m_state.NDSRate = rate;
        m_buffer.reserve(kFlushSize + 512);
    }
    ~Converter() { Flush(); }

    // where: "строка 3" or "аргумент 2", for the refusal message.
    void Convert(std::string amount, std::string_view where)
    {
        std::replace(amount.begin(), amount.end(), '.', ',');
        const ConversionOutcome outcome = ConvertAmount(m_mode, amount, amount, m_state);
        if (outcome.Succeeded()) {
            m_buffer += m_state.ResultText;
        } else {
            m_anyRefused = true;
            Flush();
            Print(m_err, "velmora-convert: " + std::string(where) + ": " + ConversionErrorMessage(outcome.error) + "\n");
        }
        m_buffer += '\n';
        if (m_buffer.size() >= kFlushSize)
            Flush();
    }

    bool AnyRefused() const { return m_anyRefused; }

private:
    static constexpr size_t kFlushSize = 1 << 16;

    void Flush()
    {
        Print(m_out, m_buffer);
        m_buffer.clear();
    }

    ConversionMode m_mode;
    std::FILE* m_out;
    std::FILE* m_err;
    UMainState m_state;
    std::string m_buffer;
    bool m_anyRefused = false;
};

// Feeds every line of the stream to the converter; a last line without a
// line end counts too, and a carriage return before the line end is dropped.
void ConvertLines(std::FILE* in, Converter& converter)
{
    std::string line;
    std::string chunk(1 << 16, '\0');
    size_t lineNumber = 0;
    bool pending = false;
    auto finishLine = [&] {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        converter.Convert(std::move(line), "строка " + std::to_string(++lineNumber));
        line.clear();
        pending = false;
    };
    for (;;) {
        const size_t read = std::fread(chunk.data(), 1, chunk.size(), in);
        if (read == 0)
            break;
        std::string_view data(chunk.data(), read);
        while (!data.empty()) {
            const size_t end = data.find('\n');
            line.append(data.substr(0, end));
            pending = true;
            if (end == std::string_view::npos)
                break;
            data.remove_prefix(end + 1);
            finishLine();
        }
    }
    if (pending)
        finishLine();
}

}  // namespace

int RunConvertCommand(const std::vector<std::string>& arguments, const ConvertCommandIo& io)
{
    const auto options = ReadOptions(arguments, io.err);
    if (!options)
        return 2;
    if (options->help) {
        Print(io.out, kHelp);
        return 0;
    }
    const float rate = options->rate ? *options->rate : io.storedRate();
    Converter converter(options->mode, rate, io.out, io.err);
    if (options->amounts.empty()) {
        ConvertLines(io.in, converter);
    } else {
        for (size_t i = 0; i < options->amounts.size(); ++i)
            converter.Convert(options->amounts[i], "аргумент " + std::to_string(i + 1));
    }
    return converter.AnyRefused() ? 1 : 0;
}

}  // namespace velmora
