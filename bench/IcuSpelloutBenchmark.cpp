// The ICU yardsticks: its rule-based Russian spellout of the numbers the
// phrases spell, and a phrase program built on its spellout and its number
// formatting.
#include "IcuSpelloutBenchmark.h"

#include "SampleAmounts.h"

#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace velmora::bench {
namespace {

// On failure the formatter still comes back as an object and the error stays in status, so callers
// must check status before formatting with it. The masculine rule set agrees with the noun
// "рубль".
std::unique_ptr<icu::RuleBasedNumberFormat> RussianSpellout(UErrorCode& status)
{
    auto format = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT, icu::Locale("ru"), status);
    if (U_SUCCESS(status))
        format->setDefaultRuleSet("%spellout-cardinal-masculine", status);
    return format;
}

const char* RubleWordFor(int64_t rubles)
{
    const int64_t lastTwo = rubles % 100;
    const int64_t last = rubles % 10;
    // The last two digits are tested as well as the last one, because 11 to 14 take the plural
    // whatever they end in: 112 gives "рублей", while 21 gives "рубль" and 23 "рубля".
    if ((lastTwo >= 11 && lastTwo <= 14) || last == 0 || last >= 5)
        return "рублей";
    return last == 1 ? "рубль" : "рубля";
}

}  // namespace

void IcuSpellout(benchmark::State& s, ConversionMode mode)
{
    UErrorCode status = U_ZERO_ERROR;
    const auto format = RussianSpellout(status);
    if (U_FAILURE(status)) {
        s.SkipWithError(u_errorName(status));
        return;
    }
    // The numbers are gathered before the timed loop, so converting the sample amounts is not
    // counted.
    const std::vector<int64_t> numbers = SampleRublesInWords(mode);
    size_t i = 0;
    std::string text;
    for (auto _ : s) {
        icu::UnicodeString words;
        format->format(numbers[i++ % numbers.size()], words);
        // toUTF8String appends, so the text is emptied each time; the string is kept across
        // iterations to reuse its storage.
        text.clear();
        words.toUTF8String(text);
        benchmark::DoNotOptimize(text.data());
    }
}

long long RunIcuPhraseProgram(std::FILE* in, std::FILE* out)
{
    UErrorCode status = U_ZERO_ERROR;
    const auto spellout = RussianSpellout(status);
    const icu::Locale russian("ru");
    const auto money = icu::number::NumberFormatter::withLocale(russian)
                           .precision(icu::number::Precision::fixedFraction(2))
                           .roundingMode(UNUM_ROUND_HALFUP);
    if (U_FAILURE(status))
        return -1;
    auto appendMoney = [&](std::string& phrase, double amount) {
        // A fresh status for each figure keeps one failed format from blocking the later ones, as
        // ICU calls do nothing once a status holds an error.
        UErrorCode formatStatus = U_ZERO_ERROR;
        money.formatDouble(amount, formatStatus).toString(formatStatus).toUTF8String(phrase);
    };
    char line[256];
    std::string phrase;
    long long lines = 0;
    while (std::fgets(line, sizeof line, in)) {
        // strtod in the C locale stops at a comma, so "12,05" would be read as 12 without this.
        for (char* c = line; *c != '\0'; ++c) {
            if (*c == ',')
                *c = '.';
        }
        const double price = std::strtod(line, nullptr);
        const double vat = price * 0.18;
        const double total = price + vat;
        // Adding half a kopeck carries a fraction that rounds to 100 kopecks into the rubles: a
        // total of 1.996 gives 2 here, and the 100 kopecks computed below wrap to 0, written as ",
        // 00".
        const auto rubles = static_cast<int64_t>(std::floor(total + 0.005));
        phrase.clear();
        appendMoney(phrase, price);
        phrase += " руб., НДС- ";
        appendMoney(phrase, vat);
        phrase += " руб., итого ";
        appendMoney(phrase, total);
        phrase += " руб. (";
        icu::UnicodeString words;
        spellout->format(rubles, words);
        // The first UTF-16 unit holds a whole Cyrillic letter, so replacing one unit capitalises
        // the phrase.
        words.replace(0, 1, icu::UnicodeString(words.tempSubString(0, 1)).toUpper(russian));
        words.toUTF8String(phrase);
        phrase += ' ';
        phrase += RubleWordFor(rubles);
        const auto kopecks = static_cast<int>(std::lround((total - std::floor(total)) * 100)) % 100;
        phrase += kopecks < 10 ? ", 0" : ", ";
        phrase += std::to_string(kopecks);
        phrase += " коп.)\n";
        std::fwrite(phrase.data(), 1, phrase.size(), out);
        ++lines;
    }
    // Flushing here puts the writing of buffered output inside the caller's timed run.
    std::fflush(out);
    return lines;
}

}  // namespace velmora::bench
