// Speed of the conversion: a whole phrase per amount, in each mode.
#include "conversion/ConvertAmount.h"
#include "conversion/FormatMoney.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

std::vector<std::string> SampleAmounts()
{
    std::mt19937_64 random(20261230);
    std::uniform_int_distribution<long long> kopecks(0, 99'999'999'999LL);
    std::vector<std::string> amounts;
    for (int i = 0; i < 4096; ++i) {
        const long long k = kopecks(random) >> (random() % 30);
        amounts.push_back(std::to_string(k / 100) + "," + std::to_string(k % 100));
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

void BM_AmountInWords(benchmark::State& s) { ConvertInMode(s, velmora::ConversionMode::AmountInWords); }
void BM_PriceWithVat(benchmark::State& s) { ConvertInMode(s, velmora::ConversionMode::PriceWithVat); }
void BM_PriceWithoutVat(benchmark::State& s) { ConvertInMode(s, velmora::ConversionMode::PriceWithoutVat); }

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

BENCHMARK(BM_AmountInWords);
BENCHMARK(BM_PriceWithVat);
BENCHMARK(BM_PriceWithoutVat);
BENCHMARK(BM_FormatMoney);

}  // namespace

BENCHMARK_MAIN();
