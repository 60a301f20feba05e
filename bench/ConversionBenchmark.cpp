// Speed of the conversion: a whole phrase per amount in each mode, the money
// text, the number texts, and velmora-convert on a large input.
#include "conversion/ConvertAmount.h"
#include "conversion/FormatMoney.h"
#include "conversion/RubleWords.h"
#include "platform/runtime/NumberFormat.h"
#include "platform/runtime/NumberParse.h"
#include "tools/ConvertCommand.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

// Amounts as people type them: up to 12 digits of rubles, mostly kopecks.
std::vector<std::string> SampleAmounts()
{
    std::mt19937_64 random(20261230);
    std::uniform_int_distribution<long long> kopecks(0, 99'999'999'999'999LL);
    std::vector<std::string> amounts;
    for (int i = 0; i < 4096; ++i) {
        const long long k = kopecks(random) >> (random() % 40);
        std::string amount = std::to_string(k / 100);
        if (k % 100 != 0)
            amount += (k % 10 != 0 ? "," : ",0") + std::to_string(k % 100);
        amounts.push_back(amount);
    }
    return amounts;
}

void ConvertInMode(benchmark::State& benchState, velmora::ConversionMode mode)
{
    const auto amounts = SampleAmounts();
    velmora::UMainState state;
    size_t i = 0;
    for (auto _ : benchState) {
        const std::string& amount = amounts[i++ % amounts.size()];
        auto outcome = velmora::ConvertAmount(mode, amount, amount, state);
        benchmark::DoNotOptimize(outcome);
        benchmark::DoNotOptimize(state.ResultText.data());
    }
}

void BM_AmountInWords(benchmark::State& s)
{
    ConvertInMode(s, velmora::ConversionMode::AmountInWords);
}
void BM_PriceWithVat(benchmark::State& s)
{
    ConvertInMode(s, velmora::ConversionMode::PriceWithVat);
}
void BM_PriceWithoutVat(benchmark::State& s)
{
    ConvertInMode(s, velmora::ConversionMode::PriceWithoutVat);
}

void BM_FormatMoney(benchmark::State& s)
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

// The group loop alone, for comparison with ICU's spellout.
void BM_RublesInWords(benchmark::State& s)
{
    std::mt19937_64 random(11);
    std::vector<std::string> numbers(4096);
    for (std::string& n : numbers)
        n = std::to_string(random() % 1'000'000'000'000ULL);
    velmora::UMainState state;
    size_t i = 0;
    for (auto _ : s) {
        benchmark::DoNotOptimize(velmora::WriteRublesInWords(numbers[i++ % numbers.size()], state));
        benchmark::DoNotOptimize(state.WordsText.data());
    }
}

void BM_FloatToStrGeneral(benchmark::State& s)
{
    std::mt19937_64 random(13);
    std::vector<long double> values(4096);
    for (long double& v : values)
        v = static_cast<long double>(random() % 100'000'000'000'000ULL) * static_cast<long double>(0.01);
    size_t i = 0;
    for (auto _ : s)
        benchmark::DoNotOptimize(velmora::FloatToStrGeneral(values[i++ % values.size()]));
}

void BM_TryParseExtended(benchmark::State& s)
{
    const auto amounts = SampleAmounts();
    size_t i = 0;
    for (auto _ : s)
        benchmark::DoNotOptimize(velmora::TryParseExtended(amounts[i++ % amounts.size()]));
}

// velmora-convert reading 200 000 amounts from a file and writing the phrases
// to another: the time per run stays linear in the number of lines.
void BM_ConvertCommand(benchmark::State& s)
{
    const auto amounts = SampleAmounts();
    std::FILE* in = std::tmpfile();
    for (long long line = 0; line < s.range(0); ++line) {
        const std::string& amount = amounts[static_cast<size_t>(line) % amounts.size()];
        std::fwrite(amount.data(), 1, amount.size(), in);
        std::fputc('\n', in);
    }
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    for (auto _ : s) {
        std::rewind(in);
        std::rewind(out);
        const int status = velmora::RunConvertCommand({"--mode", "price-without-vat"},
                                                      {in, out, err, [] { return 18.0f; }});
        benchmark::DoNotOptimize(status);
    }
    s.SetItemsProcessed(s.iterations() * s.range(0));
    std::fclose(in);
    std::fclose(out);
    std::fclose(err);
}

BENCHMARK(BM_AmountInWords);
BENCHMARK(BM_PriceWithVat);
BENCHMARK(BM_PriceWithoutVat);
BENCHMARK(BM_FormatMoney);
BENCHMARK(BM_RublesInWords);
BENCHMARK(BM_FloatToStrGeneral);
BENCHMARK(BM_TryParseExtended);
BENCHMARK(BM_ConvertCommand)->Arg(50'000)->Arg(200'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
