// Speed of the conversion: a whole phrase per amount in each mode beside ICU's
// spellout of the numbers it spells, velmora-convert on a large input beside
// a phrase program built on ICU, and the parts of a phrase on their own.
// bench/ratios.sh runs it and prints each figure beside its yardstick.
#include "SampleAmounts.h"
#include "conversion/Conversion.h"
#include "conversion/FormatMoney.h"
#include "conversion/RubleWords.h"
#include "platform/runtime/NumberFormat.h"
#include "platform/runtime/NumberParse.h"
#include "tools/ConvertCommand.h"
#ifdef VELMORA_BENCH_ICU
#include "IcuSpelloutBenchmark.h"
#endif

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

using velmora::ConversionMode;
using velmora::bench::SampleAmounts;

void Phrase(benchmark::State& benchState, ConversionMode mode)
{
    const auto& amounts = SampleAmounts();
    velmora::ConversionResult result;
    size_t i = 0;
    for (auto _ : benchState) {
        const std::string& amount = amounts[i++ % amounts.size()];
        velmora::ConvertAmountTextInto(mode, amount, 18.0f, result);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(result.phrase.data());
    }
}

// The group loop alone on the numbers the phrases in words spell.
void RublesInWords(benchmark::State& s)
{
    std::vector<uint64_t> numbers;
    for (int64_t n : velmora::bench::SampleRublesInWords(ConversionMode::AmountInWords))
        numbers.push_back(static_cast<uint64_t>(n));
    char words[velmora::kLongestRublesInWords + velmora::kWordsWriteSlack];
    std::string_view rubleWord;
    size_t i = 0;
    for (auto _ : s) {
        benchmark::DoNotOptimize(velmora::WriteRublesInWords(numbers[i++ % numbers.size()], words, rubleWord));
        benchmark::DoNotOptimize(words);
    }
}

void FormatMoney(benchmark::State& s)
{
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> amounts(0, 1e9);
    std::vector<double> values(4096);
    for (double& v : values)
        v = amounts(random);
    size_t i = 0;
    for (auto _ : s)
        benchmark::DoNotOptimize(velmora::FormatMoney(values[i++ % values.size()]));
}

void FloatToStrGeneral(benchmark::State& s)
{
    std::mt19937_64 random(13);
    std::vector<long double> values(4096);
    for (long double& v : values)
        v = static_cast<long double>(random() % 100'000'000'000'000ULL) * static_cast<long double>(0.01);
    size_t i = 0;
    for (auto _ : s)
        benchmark::DoNotOptimize(velmora::FloatToStrGeneral(values[i++ % values.size()]));
}

void TryParseExtended(benchmark::State& s)
{
    const auto& amounts = SampleAmounts();
    size_t i = 0;
    for (auto _ : s)
        benchmark::DoNotOptimize(velmora::TryParseExtended(amounts[i++ % amounts.size()]));
}

// The sample amounts, one a line, as many lines as asked for, in a temporary file.
std::FILE* AmountLines(long long count)
{
    const auto& amounts = SampleAmounts();
    std::FILE* in = std::tmpfile();
    for (long long line = 0; line < count; ++line) {
        const std::string& amount = amounts[static_cast<size_t>(line) % amounts.size()];
        std::fwrite(amount.data(), 1, amount.size(), in);
        std::fputc('\n', in);
    }
    return in;
}

// Reading the amounts from one file and writing the phrases to another, with
// VAT added at 18 percent: velmora-convert, or the yardstick given.
template <typename Program>
void PhraseProgram(benchmark::State& s, Program run)
{
    std::FILE* in = AmountLines(s.range(0));
    std::FILE* out = std::tmpfile();
    for (auto _ : s) {
        std::rewind(in);
        std::rewind(out);
        benchmark::DoNotOptimize(run(in, out));
    }
    s.SetItemsProcessed(s.iterations() * s.range(0));
    std::fclose(in);
    std::fclose(out);
}

void ConvertCommand(benchmark::State& s)
{
    std::FILE* err = std::tmpfile();
    PhraseProgram(s, [err](std::FILE* in, std::FILE* out) {
        return velmora::RunConvertCommand({"--mode", "price-without-vat"}, {in, out, err, [] { return 18.0f; }});
    });
    std::fclose(err);
}

constexpr long long kConvertLines = 200'000;

}  // namespace

int main(int argc, char** argv)
{
    // Each phrase beside its yardstick, so that one run shows both.
    const std::pair<const char*, ConversionMode> modes[] = {{"AmountInWords", ConversionMode::AmountInWords},
                                                            {"PriceWithVat", ConversionMode::PriceWithVat},
                                                            {"PriceWithoutVat", ConversionMode::PriceWithoutVat}};
    for (const auto& [name, mode] : modes) {
        benchmark::RegisterBenchmark((std::string("BM_Phrase/") + name).c_str(), Phrase, mode);
#ifdef VELMORA_BENCH_ICU
        benchmark::RegisterBenchmark((std::string("BM_IcuSpellout/") + name).c_str(), velmora::bench::IcuSpellout,
                                     mode);
#endif
    }
    benchmark::RegisterBenchmark("BM_ConvertCommand", ConvertCommand)
        ->Arg(kConvertLines)
        ->Unit(benchmark::kMillisecond);
#ifdef VELMORA_BENCH_ICU
    benchmark::RegisterBenchmark("BM_IcuPhraseProgram",
                                 [](benchmark::State& s) { PhraseProgram(s, velmora::bench::RunIcuPhraseProgram); })
        ->Arg(kConvertLines)
        ->Unit(benchmark::kMillisecond);
#endif
    benchmark::RegisterBenchmark("BM_RublesInWords", RublesInWords);
    benchmark::RegisterBenchmark("BM_FormatMoney", FormatMoney);
    benchmark::RegisterBenchmark("BM_FloatToStrGeneral", FloatToStrGeneral);
    benchmark::RegisterBenchmark("BM_TryParseExtended", TryParseExtended);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
